#pragma once

#include <QStringView>
#include <array>

// How long each word stays on the track when every player answers every word on
// their own: the teacher chooses among a few, long enough to read the projector,
// find the tile and then its number on the phone.
namespace wordTime {

inline constexpr std::array<int, 4> kChoices{5, 8, 12, 20};
inline constexpr int kDefaultSeconds = 8;

// The place of `seconds` among the choices, -1 when it is none of them.
int choiceIndex(int seconds);
// A kept value: one of the choices, else the default (a file written before there
// was a choice, or edited by hand).
int fromText(QStringView text);

} // namespace wordTime
