#include "editor/BankFilterModel.h"
#include "editor/BankListModel.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

const QStringList kBank{"태초에 하나님이 천지를 창조하시니라;창세기;1;1;",
                        "하나님이 가라사대 빛이 있으라 하시매 빛이 있었고;창세기;1;3;",
                        "하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니;요한복음;3;16;",
                        "하나님이 그 아들을 세상에 보내신 것은;요한복음;3;17;",
                        "사랑하지 아니하는 자는 하나님을 알지 못하나니 이는 하나님의 사랑이심이라;요한일서;4;8;",
                        "항상 기뻐하라;데살로니가전서;5;16;"};

// The signals a proxy sends are checked as they come; a wrong one is a warning
// in this category.
class ModelWarnings {
  public:
    ModelWarnings() { s_previous = qInstallMessageHandler(&ModelWarnings::handle); }
    ~ModelWarnings() { qInstallMessageHandler(s_previous); }
    static QStringList &seen()
    {
        static QStringList messages;
        return messages;
    }

  private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && QLatin1String(context.category ? context.category : "") == "qt.modeltest")
            seen().append(message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

class BankFilterModelTest : public ::testing::Test {
  protected:
    BankFilterModelTest()
    {
        ModelWarnings::seen().clear();
        bank.setRows(parseBank(kBank.join(QStringLiteral("\r\n"))));
        // The row count a view knows, from the signals alone.
        QObject::connect(&filter, &QAbstractItemModel::modelReset, [this] { signalledRows = filter.rowCount(); });
        QObject::connect(&filter, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex &, int first, int last) { signalledRows += last - first + 1; });
        QObject::connect(&filter, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex &, int first, int last) { signalledRows -= last - first + 1; });
        signalledRows = filter.rowCount();
    }
    void TearDown() override { EXPECT_EQ(ModelWarnings::seen(), QStringList()); }

    // The bank rows shown, through the proxy's own indexes.
    QList<int> shown() const
    {
        EXPECT_EQ(filter.rowCount(), signalledRows);
        QList<int> rows;
        for (int row = 0; row < filter.rowCount(); ++row) {
            const QModelIndex index = filter.index(row, BankListModel::TextColumn);
            const int bankRow = filter.mapToSource(index).row();
            EXPECT_EQ(index.data().toString(), bank.rows()[bankRow].entry.verseText);
            EXPECT_EQ(filter.mapFromSource(bank.index(bankRow, BankListModel::TextColumn)), index);
            rows.append(bankRow);
        }
        return rows;
    }
    // What a fresh look through the whole bank finds.
    QList<int> expected() const
    {
        QList<int> rows;
        for (int row = 0; row < bank.rowCount(); ++row) {
            if (filter.query().matches(bank.rows()[row].entry))
                rows.append(row);
        }
        return rows;
    }

    ModelWarnings warnings;
    int signalledRows = 0;
    BankListModel bank;
    BankFilterModel filter{&bank};
    QAbstractItemModelTester tester{&filter, QAbstractItemModelTester::FailureReportingMode::Warning};
};

} // namespace

TEST_F(BankFilterModelTest, ShowsTheMatchingRowsInBankOrderAndEveryRowWhenEmpty)
{
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2, 3, 4, 5}));
    filter.setQueryText(QStringLiteral("요 3"));
    EXPECT_EQ(shown(), (QList<int>{2, 3}));
    filter.setQueryText(QStringLiteral("요 3:17"));
    EXPECT_EQ(shown(), (QList<int>{3}));
    filter.setQueryText(QStringLiteral("가나 3:17"));
    EXPECT_EQ(shown(), QList<int>());
    // The column titles stay when nothing is found.
    EXPECT_EQ(filter.headerData(BankListModel::BookColumn, Qt::Horizontal).toString(), "성경제목");
    filter.setQueryText(QString());
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(BankFilterModelTest, TypingOnAndBackFindsWhatAFreshLookFinds)
{
    // Key by key, with a mistake taken back and consonants turned into a syllable.
    const QStringList keystrokes{"ㅎ",          "ㅎㄴ",          "ㅎㄴㄴ",      "ㅎㄴㄴㅇ",    "ㅎㄴㄴㅇ ",
                                 "ㅎㄴㄴㅇ ㅅ", "ㅎㄴㄴㅇ ㅅㄹ", "ㅎㄴㄴㅇ ㅅ", "ㅎㄴㄴㅇ 사", "ㅎㄴㄴㅇ 사랑",
                                 "하",          "하나",          "하나ㄴ",      "하나님 ",     "하나님 사랑이"};
    for (const QString &typed : keystrokes) {
        filter.setQueryText(typed);
        EXPECT_EQ(shown(), expected()) << typed.toStdString();
    }
    EXPECT_EQ(shown(), (QList<int>{4}));
}

TEST_F(BankFilterModelTest, BankChangesWhileFilteredShowWhereTheyMatch)
{
    filter.setQueryText(QStringLiteral("하나님"));
    ASSERT_EQ(shown(), (QList<int>{0, 1, 2, 3, 4}));

    bank.appendEntry({"하나님은 사랑이시라", "요한일서", "4", "16"});      // shown at the end
    bank.appendEntry({"쉬지 말고 기도하라", "데살로니가전서", "5", "17"}); // not shown
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2, 3, 4, 6}));

    bank.replaceEntry(1, {"빛이 있으라", "창세기", "1", "3"});                       // leaves the view
    bank.replaceEntry(5, {"범사에 하나님께 감사하라", "데살로니가전서", "5", "18"}); // comes into it
    bank.replaceEntry(2, {"하나님이 세상을 사랑하사", "요한복음", "3", "16"});       // stays, changed
    EXPECT_EQ(shown(), (QList<int>{0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(filter.index(1, BankListModel::TextColumn).data().toString(), "하나님이 세상을 사랑하사");

    bank.removeEntry(3); // a shown row: those after it move up
    bank.removeEntry(0);
    bank.removeEntry(0); // a hidden one
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(filter.index(0, BankListModel::TextColumn).data().toString(), "하나님이 세상을 사랑하사");

    bank.appendEntries({{"하나님이 가라사대", "창세기", "1", "6"}, {"궁창이 있어", "창세기", "1", "6"}});
    EXPECT_EQ(shown(), expected());

    // And with the box empty again, every row, the new ones too.
    filter.setQueryText(QString());
    bank.appendEntry({"", "", "", ""});
    bank.removeEntry(1);
    EXPECT_EQ(filter.rowCount(), bank.rowCount());
    EXPECT_EQ(shown(), expected());
}
