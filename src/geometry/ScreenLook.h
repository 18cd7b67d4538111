#pragma once

#include "geometry/ScreenGeometry.h"

#include <QStringView>

// What a game screen looks like in each game, beside where its parts lie: the
// window's title and the captions that differ between the games. The window, the
// settings strip and the drawn pictures all read them from here.
struct ScreenLook {
    const ScreenGeometry *geometry = nullptr;
    QStringView title;
    // Over the speed list.
    QStringView speedCaption;
    // Over the same list while it offers how long each word stays (each on their own).
    QStringView wordTimeCaption;
    // Drawn on the button that shows the answer.
    QStringView showAnswerCaption;
    // Over the teacher's list of what the class placed least well, when every
    // player answers on their own phone.
    QStringView hardestTitle;
    // The class menu's item that shows that list again.
    QStringView hardestMenuItem;
};

const ScreenLook &verseScreenLook();
const ScreenLook &nameScreenLook();
