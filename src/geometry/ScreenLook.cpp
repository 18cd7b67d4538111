/*
 * Keeps one static ScreenLook per game, built on first call, pairing that game's geometry with its
 * title and captions.
 */
#include "geometry/ScreenLook.h"

const ScreenLook &verseScreenLook()
{
    static const ScreenLook look{&verseScreenGeometry(), u"Korvanel - 성경구절", u"이동속도", u"풀이시간", u"성경보기",
                                 u"어려웠던 낱말",       u"어려웠던 단어 보기"};
    return look;
}

const ScreenLook &nameScreenLook()
{
    static const ScreenLook look{&nameScreenGeometry(), u"Korvanel - 인명지명", u"속도", u"시간", u"보기",
                                 u"어려웠던 이름",      u"어려웠던 이름 보기"};
    return look;
}
