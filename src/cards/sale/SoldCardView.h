#pragma once

// Puts a card view into a customer's buy pop-up.

#include "cards/face/CardUI.h"
#include "core/ui/kit/Widget.h"
#include "shop/customers/ports/SoldCardFace.h"

namespace mg {

class SoldCardView final : public SoldCardFace {
public:
    void ShowCard(Node& holder, const CardData& cardData) override {
        CardUI* view = holder.GetInChildren<CardUI>();
        if (!view) view = kit::Make<CardUI>(holder, "SoldCard", holder.GetRect()->Size().x);
        view->SetCardUI(cardData);
    }
};

}  // namespace mg
