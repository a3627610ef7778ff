#pragma once

// The cache of card pictures. It serves one that it has loaded; else it reads it from the data folder, or downloads it,
// has it decoded off the frame, and announces the outcome with CEventPlayer_LoadStreamTextureCompleted. Once the
// backend's data has loaded, it also fetches the pictures of the open expansions ahead of need, one at a time. A loaded
// picture is read again from its copy in the data folder when drawn, and kept in memory only where it has no copy.

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/content/CardEnums.h"
#include "core/events/CSingleton.h"
#include "engine/storage/PictureDecoder.h"

namespace mg {

class Sprite;
struct CBackendEvent_FinishBackendDataLoading;

class LoadStreamTexture final : public CSingleton<LoadStreamTexture> {
public:
    // Null while the picture is on its way.
    static const Sprite* GetImage(const std::string& key);
    // What a card shows meanwhile.
    static const Sprite* LoadingSprite();

    bool IsPreloading() const { return m_IsPreloading; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { m_IsPreloading = true; }

    const Sprite* Find(const std::string& key);
    void Keep(const std::string& key, PictureDecoder::Decoded& decoded);
    void Finish(const std::string& key, bool isSuccess);
    void LoadTextureFromWeb(const std::string& key);
    void StepPreload();
    void OnPreloadFinish();

    // Empty for the backend's own art folder.
    std::string m_ImageURL;
    std::unordered_map<std::string, const Sprite*> m_LoadedSpriteDict;
    std::set<std::string> m_CurrentLoadingFileNameList;

    std::vector<ECardExpansionType> m_ExpasionTypeToPreLoadList;
    bool m_IsPreloading = false;
    bool m_IsWaitingPreloadCallback = false;
    std::size_t m_CurrentPreloadExpansionIndex = 0;
    std::size_t m_CurrentPreloadIndex = 0;
};

}  // namespace mg
