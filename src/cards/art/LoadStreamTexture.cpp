/*
 * Supplies card pictures by key from memory, then from a copy on disk, then from the web. GetImage
 * answers at once, with null while a picture is still on its way, and
 * CEventPlayer_LoadStreamTextureCompleted tells listeners when the wait for a key has ended, well
 * or badly. Both ways of loading end in Finish, which also moves the preload on. The preload walks
 * the listed expansions card by card and waits for one picture before asking for the next.
 */
#include "cards/art/LoadStreamTexture.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/content/Settings.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PictureDecoder.h"
#include "online/client/BackendClient.h"

namespace mg {
namespace {

std::filesystem::path DiskCopy(const std::string& key) { return Paths::Data() / (key + ".png"); }

// The expansion's item must be both listed in the shop and unlocked, so the preload spends nothing
// on cards the player cannot buy yet.
bool IsOnSale(ECardExpansionType expansion) {
    const EItemType item = InventoryBase::ExpansionTypeToItemType(expansion);
    return std::ranges::count(InventoryBase::GetShownItemType(), item) > 0 && InventoryBase::IsItemTypeUnlocked(item);
}

std::string FailureText(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error;
}

}  // namespace

void LoadStreamTexture::Awake() {
    if (!KeepFirstInstance()) return;
    m_ImageURL = Settings::Get<std::string>("m_ImageURL");
    m_ExpasionTypeToPreLoadList = Settings::Get<std::vector<ECardExpansionType>>("m_ExpasionTypeToPreLoadList");
}

void LoadStreamTexture::OnEnable() { CEventManager::AddListener(this, &LoadStreamTexture::OnFinishBackendDataLoading); }

void LoadStreamTexture::OnDisable() { CEventManager::RemoveListeners(this); }

const Sprite* LoadStreamTexture::GetImage(const std::string& key) {
    return IsQuitting() ? nullptr : Instance()->Find(key);
}

const Sprite* LoadStreamTexture::LoadingSprite() { return Sprites::Get("cards/loading"); }

const Sprite* LoadStreamTexture::Find(const std::string& key) {
    if (const auto loaded = m_LoadedSpriteDict.find(key); loaded != m_LoadedSpriteDict.end()) return loaded->second;
    // A key already being loaded is not asked for again, however often a card calls this while it
    // waits. Finish takes the key out, so after a failure the next call tries afresh.
    if (m_CurrentLoadingFileNameList.contains(key)) return nullptr;
    m_CurrentLoadingFileNameList.insert(key);
    PictureDecoder::Read(DiskCopy(key), {this, [this, key](PictureDecoder::Decoded& copy) {
                                             // No bytes means there is no copy to use. Bytes
                                             // without a picture mean a damaged copy, which is
                                             // removed before the download so that it is not read
                                             // again in the next run.
                                             if (copy.bytes.empty()) return LoadTextureFromWeb(key);
                                             if (copy.picture) return Keep(key, copy);
                                             Log::Warning("Dropping the damaged copy of the card picture {}", key);
                                             Files::Remove(DiskCopy(key));
                                             LoadTextureFromWeb(key);
                                         }});
    return nullptr;
}

void LoadStreamTexture::Keep(const std::string& key, PictureDecoder::Decoded& decoded) {
    // The sprite reads the copy again only to draw, so that the pictures fetched ahead of need stay out of memory;
    // without a copy it keeps the bytes.
    const Int2 size{decoded.picture->width, decoded.picture->height};
    // The sprite is stored before Finish queues its event, so a listener that asks for the key
    // again finds it.
    m_LoadedSpriteDict[key] = decoded.file.empty() ? Sprites::FromDecodedPng(key, std::move(decoded.bytes), size)
                                                   : Sprites::FromDecodedPngFile(key, decoded.file, size);
    Finish(key, true);
}

void LoadStreamTexture::Finish(const std::string& key, bool isSuccess) {
    m_CurrentLoadingFileNameList.erase(key);
    // Failures are reported as well, so whoever waits for this key can stop waiting.
    CEventManager::QueueEvent(CEventPlayer_LoadStreamTextureCompleted(isSuccess, key));
    if (m_IsPreloading) OnPreloadFinish();
}

void LoadStreamTexture::LoadTextureFromWeb(const std::string& key) {
    // The key is appended directly, so a configured folder has to end in a slash, as the default
    // one does.
    const std::string folder = m_ImageURL.empty() ? BackendClient::BaseUrl() + "/art/" : m_ImageURL;
    const auto keepDownload = [this, key](PictureDecoder::Decoded& download) {
        if (download.picture) return Keep(key, download);
        Log::Error("Error: the answer is no picture (card picture {})", key);
        Finish(key, false);
    };
    const auto finish = [this, key, keepDownload](HttpResponse& response) {
        // Without its copy the picture is only fetched again in the next run.
        if (response.IsSuccess())
            return PictureDecoder::Decode(std::move(response.body), {this, keepDownload}, DiskCopy(key));
        Log::Error("Error: {} (card picture {})", FailureText(response), key);
        Finish(key, false);
    };
    Http::Get(folder + key + ".png", {this, finish});
}

void LoadStreamTexture::Update() {
    // One step is taken per update, and none while a picture is awaited, which spreads the work
    // over many frames.
    if (m_IsPreloading && !m_IsWaitingPreloadCallback) StepPreload();
}

void LoadStreamTexture::StepPreload() {
    if (m_CurrentPreloadExpansionIndex >= m_ExpasionTypeToPreLoadList.size()) {
        m_IsPreloading = false;
        return;
    }
    const ECardExpansionType expansion = m_ExpasionTypeToPreLoadList[m_CurrentPreloadExpansionIndex];
    const std::vector<EMonsterType>& monsters = InventoryBase::GetShownMonsterList(expansion);
    // Moves on to the next expansion, either because this one is not on sale or because its cards
    // are done. The card index starts over, as it counts within one expansion.
    if (!IsOnSale(expansion) || m_CurrentPreloadIndex >= monsters.size()) {
        ++m_CurrentPreloadExpansionIndex;
        m_CurrentPreloadIndex = 0;
    } else if (Find(CardArtKey(expansion, monsters[m_CurrentPreloadIndex]))) {
        ++m_CurrentPreloadIndex;
    } else {
        // Find has just asked for the picture or found it under way. OnPreloadFinish ends the wait
        // and steps past the card even if it failed, so one bad picture cannot hold up the rest.
        m_IsWaitingPreloadCallback = true;
    }
}

void LoadStreamTexture::OnPreloadFinish() {
    m_IsWaitingPreloadCallback = false;
    ++m_CurrentPreloadIndex;
}

}  // namespace mg
