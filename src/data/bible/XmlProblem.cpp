/*
 * Turns a stopped QXmlStreamReader's error into a Korean message for the user. The deep-nesting
 * complaint is one stored string, so that custom error can be told from others by comparing its
 * text with the same string.
 */
#include "data/bible/XmlProblem.h"

namespace {
const QString &deepNesting()
{
    static const QString text = QStringLiteral("요소가 %1단계보다 깊이 겹쳐 있습니다.").arg(kDeepestXmlNesting);
    return text;
}

QString whatIsWrong(const QXmlStreamReader &xml)
{
    const QString detail = xml.errorString();
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("파일이 중간에 끊겨 있습니다 (끝까지 저장되지 않은 파일일 수 있습니다)");
    case QXmlStreamReader::CustomError:
        return detail == deepNesting() ? QStringLiteral("요소가 너무 깊이 겹쳐 있습니다")
                                       : QStringLiteral("파일을 읽을 수 없습니다");
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("있을 수 없는 자리에 요소가 있습니다");
    case QXmlStreamReader::NotWellFormedError:
    case QXmlStreamReader::NoError:
        break;
    }
    // The reader tells these apart only in its message.
    if (detail.contains(QLatin1StringView("expansion limit")))
        return QStringLiteral("엔티티가 끝없이 불어나도록 정의되어 있습니다 (엔티티 폭탄)");
    if (detail.contains(QLatin1StringView("encoded content")) || detail.contains(QLatin1StringView("encoding")))
        return QStringLiteral("글자 인코딩이 파일이 밝힌 것과 맞지 않습니다");
    // "ntity" matches both "Entity" and "entity", so it comes after the more specific
    // expansion-limit and encoding checks.
    if (detail.contains(QLatin1StringView("ntity")))
        return QStringLiteral("정의되지 않았거나 잘못된 엔티티가 있습니다");
    return QStringLiteral("XML 형식이 맞지 않습니다");
}
} // namespace

QString describeXmlProblem(const QXmlStreamReader &xml)
{
    // The reader's raw errorString follows the Korean text, so nothing it said is lost.
    return QStringLiteral("%1: %2번째 줄 %3번째 글자. (XML 읽기: %4)")
        .arg(whatIsWrong(xml))
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(xml.errorString());
}

void refuseDeepNesting(QXmlStreamReader &xml)
{
    xml.raiseError(deepNesting());
}
