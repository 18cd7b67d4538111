/*
 * Maps a RecordFault to the sentence the teacher reads, with one mapping for writes and one for
 * opening. None and Other fall out of each switch to a general sentence after it. The opening text
 * reuses the writing text wherever the wording is the same.
 */
#include "classbook/RecordFaultText.h"

#include <QFileInfo>

namespace recordFaultText {

QString forWriting(RecordFault fault)
{
    switch (fault) {
    case RecordFault::ReadOnly:
        return QStringLiteral("기록 파일에 쓸 수 없어요. 파일이나 폴더가 읽기 전용인지 살펴봐 주세요.");
    case RecordFault::DiskFull:
        return QStringLiteral("디스크에 빈 자리가 없어 기록하지 못했어요.");
    case RecordFault::Busy:
        return QStringLiteral("다른 Korvanel이 기록 파일을 쓰고 있어요. 잠시 뒤에 다시 해 주세요.");
    case RecordFault::Newer:
        return QStringLiteral("이 기록 파일은 더 새로운 Korvanel이 만든 것이라 열지 않았어요. 파일은 그대로 있어요.");
    case RecordFault::Damaged:
        return QStringLiteral("기록 파일이 망가져서 쓰지 못했어요.");
    case RecordFault::None:
    case RecordFault::Other:
        break;
    }
    return QStringLiteral("기록 파일을 쓰지 못했어요.");
}

QString forOpening(RecordFault fault, const QString &setAsideAs)
{
    // A set-aside file outranks the fault: the message names only the file, not its folder, and
    // says a new record was started.
    if (!setAsideAs.isEmpty()) {
        // The new name is the file's, not the player's: joined, never a format.
        return QStringLiteral("기록 파일이 망가져 있어 지우지 않고 다른 이름으로 두었어요: ") +
               QFileInfo(setAsideAs).fileName() + QStringLiteral("\n새 기록 파일로 시작해요.");
    }
    switch (fault) {
    case RecordFault::ReadOnly:
        return QStringLiteral("기록 파일을 열 수 없어요. 파일이나 폴더가 읽기 전용인지 살펴봐 주세요.");
    case RecordFault::Newer:
    case RecordFault::DiskFull:
    case RecordFault::Busy:
        // These three faults read the same at opening as at writing, so the writing text is
        // returned.
        return forWriting(fault);
    case RecordFault::Damaged:
        return QStringLiteral("기록 파일이 망가져 있어 열지 못했어요.");
    case RecordFault::None:
    case RecordFault::Other:
        break;
    }
    return QStringLiteral("기록 파일을 열지 못했어요.");
}

} // namespace recordFaultText
