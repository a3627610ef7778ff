#pragma once

// The top bar: coins, gems, fame and builders. It keeps shown values of its own, learns every change from the records
// that change player state, and counts gems and fame up to their new totals.

#include <optional>

#include "core/events/CurrencyEvents.h"
#include "engine/scene/Node.h"

namespace mg {

class Tween;
class UIText;
struct CEventPlayer_BuilderCountUpdated;
struct CEventPlayer_GameDataFinishLoaded;

class CurrencyManager final : public Component {
public:
    enum class PlusButton { Fame, Coins, Builder };

    void AddCoin(BigNumberValue coinValue, bool noLerp);
    void ReduceCoin(BigNumberValue coinValue, bool noLerp);
    void AddGem(int gemValue, bool noLerp) { Add(m_Gem, gemValue, noLerp); }
    void AddFame(int fameValue, bool noLerp) { Add(m_Fame, fameValue, noLerp); }
    void UpdateGemText(int amount) { Write(m_Gem, amount); }
    void UpdateFameText(int amount) { Write(m_Fame, amount); }
    void PlayAddCoinAnimation() { Pulse(m_Coin); }
    void PlayAddGemAnimation() { Pulse(m_Gem); }
    void PlayAddFameAnimation() { Pulse(m_Fame); }
    void OnPressPlusBtn(PlusButton index);

    // Where flying rewards land.
    Node& IconOf(ECurrencyType currencyType) const;

private:
    struct Counter {
        Node* icon = nullptr;
        UIText* text = nullptr;
        Tween* scaler = nullptr;
        void (*setEnableSound)(bool) = nullptr;
        // How long the short sound of a jump has been running.
        std::optional<float> soundTimer;
    };
    struct CountingCounter : Counter {
        int current = 0, final = 0;
        // Added every frame; 0 while no count runs.
        int lerpAmount = 0;
    };

    void Build() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt) { AddCoin(evt.m_CoinValue, evt.m_NoLerp); }
    void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& evt) { ReduceCoin(evt.m_CoinValue, evt.m_NoLerp); }
    void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& evt);
    void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt) { AddGem(evt.m_GemValue, evt.m_NoLerp); }
    void CPlayer_OnSetGem(const CEventPlayer_SetGem& evt) { Set(m_Gem, evt.m_GemValue); }
    void CPlayer_OnAddFame(const CEventPlayer_AddFame& evt) { AddFame(evt.m_FameValue, evt.m_NoLerp); }
    void CPlayer_OnSetFame(const CEventPlayer_SetFame& evt) { Set(m_Fame, evt.m_FameValue); }
    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnBuilderCountUpdated(const CEventPlayer_BuilderCountUpdated&);

    void Add(CountingCounter& counter, int value, bool noLerp) const;
    static void Set(CountingCounter& counter, int value);
    static void StepCount(CountingCounter& counter);
    static void Write(const Counter& counter, int amount);
    static void Pulse(const Counter& counter);
    static void AnnounceJump(Counter& counter);
    static void StepShortSound(Counter& counter);
    void FollowOffsetSetting();
    void UpdateCoinText();
    void UpdateBuilderText();
    void ShowBuilderButton(bool canHire);

    // The frames that a count is spread over.
    int m_MaxLerpTime = 150;
    Node* m_Bar = nullptr;
    Counter m_Coin;
    CountingCounter m_Gem, m_Fame;
    BigNumberValue m_FinalCoin;
    // What the coin text says.
    std::optional<BigNumberValue> m_CurrentCoin;
    UIText* m_BuilderCountText = nullptr;
    Node* m_BuilderPlusBtn = nullptr;
    Node* m_BuilderInfoBtn = nullptr;
};

}  // namespace mg
