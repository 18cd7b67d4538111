/*
 * Finds a word time among the allowed choices, and reads a kept value back into one of them.
 */
#include "play/WordTime.h"

#include <QString>

namespace wordTime {

int choiceIndex(int seconds)
{
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        if (kChoices[i] == seconds)
            return static_cast<int>(i);
    }
    return -1;
}

int fromText(QStringView text)
{
    bool number = false;
    const int seconds = text.trimmed().toInt(&number);
    // " 12 " gives 12; "10" (not a choice) and "abc" (not a number) both give kDefaultSeconds.
    return number && choiceIndex(seconds) >= 0 ? seconds : kDefaultSeconds;
}

} // namespace wordTime
