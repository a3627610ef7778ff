#pragma once

// The widget kit, of which every screen is made. A view reads as its picture:
//
//     void UpgradeNotice::Build() {
//         using namespace kit;
//         auto popup = Popup(Layer(GetNode(), UILayer::Notice), "Upgrade Complete"_t);
//         m_ScreenGroup = popup.root;
//         m_Icon = Icon(Spotlight(popup.body, 420), 280);
//         m_LevelText = Label(popup.body, TextStyle::Heading);
//         Button(Row(popup.body), "OK"_t, ButtonStyle::Confirm, [this] { OnPressCloseScreen(); });
//     }

#include "core/ui/kit/Buttons.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Figures.h"
#include "core/ui/kit/Frames.h"
#include "core/ui/kit/Labels.h"
#include "core/ui/kit/Motion.h"
