// The validator kinds, the validation run, the validator registry and its release.

#include "args/ArgValidator.h"
#include "args/BaseValidator.h"
#include "args/CharLenValidator.h"
#include "args/DenyBlockValidator.h"
#include "args/MinMaxValidator.h"
#include "args/ProxyValidator.h"
#include "args/RegExpValidator.h"
#include "args/UniqueNameCheck.h"
#include "args/ValidatorRows.h"

#include "app/core/TRText.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The keys are Chinese source strings, so they must be decoded as UTF-8. Expected messages then
// follow the active language just as the validators' messages do.
QString textOf(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}

// Blocks are only compared by identity here, never dereferenced.
const KVBlockBase *fakeBlock(int n)
{
    // Static, so that fakeBlock(1) gives the same address on each call and can stand for the same
    // block in different places. Valid numbers are 0 to 7, one for each byte.
    static char storage[8];
    return reinterpret_cast<const KVBlockBase *>(&storage[n]);
}

// Repeats the whole unit, so the length is times multiplied by the unit's length: a unit of 3
// characters taken 13 times gives 39. Zero times gives an empty string.
QString repeated(const QString &unit, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

// A check that counts its calls and answers as told.
struct CountingCheck {
    // Points to a counter in the test, because the functor itself is handed over by value and a
    // count kept inside would be lost in the copy. The counter must outlive the validator.
    int *calls;
    bool answer;
    bool operator()(const QString &, const KVBlockBase *) const
    {
        ++*calls;
        return answer;
    }
};

}  // namespace

// The registry is shared by all slots and survives from one to the next, while the name-check
// hooks are reset after each. Tests therefore must not assume that a validator run from the
// registry has an empty message.
class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, and does not
    // count them as tests.
    void init();
    void cleanup();
    // Frees the last registry, so a leak checker sees every validator freed exactly once.
    void cleanupTestCase();

    // Validator kinds
    void minMax_data();
    void minMax();
    void anchoredPatterns_data();
    void anchoredPatterns();
    void charLength_data();
    void charLength();
    void denyBlockAndBaseDrop();

    // Validation run
    void runStopsAtFirstRefusal();
    void messageSurvivesAcceptance();
    void emptyListAcceptsAll();

    // Registry
    void registryCounts();
    void registryPatternsSurvive_data();
    void registryPatternsSurvive();
    void getSharesAndNeverInserts();
    void secondInitChangesNothing();
    void registryChecks_data();
    void registryChecks();
    void nameSlotsRefuseDrops_data();
    void nameSlotsRefuseDrops();
    void uniqueNames_data();
    void uniqueNames();

    // Release
    void cleanupEmptiesRegistryAndGuardsPointers();
};

// Cheap when repeated: an existing registry is kept, as secondInitChangesNothing shows. It builds
// again only after a clean-up.
void TestValidators::init()
{
    ArgValidator::initRegistry();
}

// The hooks are global. Without this reset, the functions set by one row of uniqueNames would
// still answer in the next row or in another test. It also runs after a failed test.
void TestValidators::cleanup()
{
    UniqueNameCheck::setCanvasTest(nullptr);
    UniqueNameCheck::setChartLookup(nullptr);
    UniqueNameCheck::setDebugLookup(nullptr);
}

// Runs once after the last slot, which leaves a freshly built registry behind.
void TestValidators::cleanupTestCase()
{
    ArgValidator::cleanup();
}

// The mode column holds plain numbers so that values outside the known modes can be tried as well.
void TestValidators::minMax_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Integer mode
    QTest::newRow("int empty is 0") << -100 << 100 << 1 << "" << true;
    // A lone minus is accepted as the start of a negative number, but only where the minimum is
    // below 0; the row with minimum 0 refuses it.
    QTest::newRow("int lone minus with negative min") << -100 << 100 << 1 << "-" << true;
    QTest::newRow("int min inclusive") << -100 << 100 << 1 << "-100" << true;
    QTest::newRow("int max inclusive") << -100 << 100 << 1 << "100" << true;
    QTest::newRow("int leading zeros") << -100 << 100 << 1 << "007" << true;
    QTest::newRow("int leading blank") << -100 << 100 << 1 << " 5" << true;
    // The range check takes a plus sign. Where a slot must not have one, the pattern beside it in
    // the list has to refuse it.
    QTest::newRow("int plus sign") << -100 << 100 << 1 << "+5" << true;
    QTest::newRow("int above max") << -100 << 100 << 1 << "101" << false;
    QTest::newRow("int below min") << -100 << 100 << 1 << "-101" << false;
    QTest::newRow("int trailing point") << -100 << 100 << 1 << "5." << false;
    // Integer mode does not read exponents, so "1e2" is refused although 100 would be in range.
    QTest::newRow("int exponent") << -100 << 100 << 1 << "1e2" << false;
    QTest::newRow("int letters") << -100 << 100 << 1 << "abc" << false;
    QTest::newRow("int decimal") << -100 << 100 << 1 << "40.5" << false;
    // Does not fit into a 32-bit int, whose maximum is 2147483647. It has to be refused as
    // unreadable and not wrap round to some value in range.
    QTest::newRow("int overflow") << 0 << 100000 << 1 << "99999999999" << false;
    QTest::newRow("int lone minus with min 0") << 0 << 100 << 1 << "-" << false;
    // Reads as 0 and is therefore in range. Whether the sign itself is allowed is left to the
    // pattern.
    QTest::newRow("int minus zero") << 0 << 100 << 1 << "-0" << true;
    QTest::newRow("int empty below min 1") << 1 << 30 << 1 << "" << false;

    // Decimal mode: 1e-5 of slack on both bounds, in single precision
    QTest::newRow("dec trailing point") << 0 << 60 << 2 << "0." << true;
    QTest::newRow("dec max") << 0 << 60 << 2 << "60" << true;
    // Floats near 60 are about 0.0000038 apart. Both 60.00001 and 60 + 0.00001 round to the third
    // step above 60, so they compare equal and the text passes. 60.00002 rounds to the fifth step
    // and is refused. Computing in double or changing the comparison can move this edge.
    QTest::newRow("dec within slack above") << 0 << 60 << 2 << "60.00001" << true;
    QTest::newRow("dec within slack below") << 0 << 60 << 2 << "-0.00001" << true;
    QTest::newRow("dec beyond slack above") << 0 << 60 << 2 << "60.00002" << false;
    QTest::newRow("dec beyond slack below") << 0 << 60 << 2 << "-0.00002" << false;
    // A point needs at least one digit: "0." is accepted above, "." alone is not.
    QTest::newRow("dec lone point") << 0 << 60 << 2 << "." << false;
    QTest::newRow("dec lone minus with min 0") << 0 << 60 << 2 << "-" << false;
    QTest::newRow("dec lone minus with negative min") << -10 << 10 << 2 << "-" << true;
    QTest::newRow("dec empty") << 0 << 60 << 2 << "" << true;
    QTest::newRow("dec above") << 0 << 60 << 2 << "60.5" << false;
    // The largest float is about 3.4e38, so this text cannot be held in single precision and is
    // refused.
    QTest::newRow("dec outside float range") << 0 << 60 << 2 << "1e39" << false;
    QTest::newRow("dec letters") << 0 << 60 << 2 << "x" << false;

    // Unknown modes refuse everything
    QTest::newRow("mode 0") << -100 << 100 << 0 << "5" << false;
    QTest::newRow("mode 3 empty") << -100 << 100 << 3 << "" << false;
}

void TestValidators::minMax()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    // The range is tried without a block: the text check must work with a null one.
    const MinMaxValidator validator(min, max, QStringLiteral("range"), mode);
    QCOMPARE(validator.checkText(text, nullptr), accepted);
    // A range judges text and does not object to a dropped block.
    QVERIFY(validator.checkBlock(fakeBlock(0)));
    QCOMPARE(validator.message(), QStringLiteral("range"));
}

// The validator must match the whole text whatever the pattern's own anchors say. In these
// patterns the ^ belongs to the first alternative and the $ to the second, because | binds
// weakest.
void TestValidators::anchoredPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Written with escaped backslashes, independently of the raw strings in the rows.
    const QString dec2 = QStringLiteral("^([0-9]{0,2})|([0-9]{0,2}(\\.\\d{0,2}))$");
    const QString dec6 = QStringLiteral("^([0-9]{0,6})|([0-9]{0,6}(\\.\\d{0,2}))$");
    const QString sdec6 = QStringLiteral("^(\\-?[0-9]{0,6})|(\\-?[0-9]{0,6}(\\.\\d{0,2}))$");
    const QString signed3 = QStringLiteral("^\\-?[0-9]{0,3}$");
    const QString unsigned3 = QStringLiteral("^[0-9]{0,3}$");
    const QString name6 = QStringLiteral("^([0-9A-Za-z]{0,6})$");
    // The + asks for at least one character, so the pattern alone would refuse empty text. The row
    // "latin1: empty" shows that the validator accepts empty text before the pattern counts.
    const QString latin1 = QStringLiteral("[\\x0-\\xff]+");

    QTest::newRow("any pattern: empty") << unsigned3 << "" << true;
    QTest::newRow("latin1: empty") << latin1 << "" << true;

    QTest::newRow("dec2 integer") << dec2 << "12" << true;
    QTest::newRow("dec2 two decimals") << dec2 << "12.34" << true;
    QTest::newRow("dec2 no integer part") << dec2 << ".5" << true;
    QTest::newRow("dec2 trailing point") << dec2 << "12." << true;
    // The point is what allows more characters: "123" has none, and neither alternative takes
    // three digits in a row.
    QTest::newRow("dec2 three digits") << dec2 << "123" << false;
    QTest::newRow("dec2 three decimals") << dec2 << "12.345" << false;
    // "^A|B$" unanchored would accept a text that merely starts with A or ends with B.
    QTest::newRow("dec2 trap: good start, junk after") << dec2 << "12abc" << false;
    // Here the end ".5" would satisfy the second alternative on its own; the "abc" in front must
    // still lead to a refusal.
    QTest::newRow("dec2 trap: junk before good end") << dec2 << "abc.5" << false;
    QTest::newRow("dec2 trap: two points") << dec2 << "1.2.3" << false;

    QTest::newRow("dec6 six digits and two decimals") << dec6 << "123456.78" << true;
    QTest::newRow("dec6 seven digits") << dec6 << "1234567" << false;
    QTest::newRow("dec6 trap: junk before") << dec6 << "x1" << false;
    // This pattern has no place for a sign, in contrast to the next one.
    QTest::newRow("dec6 sign") << dec6 << "-1" << false;

    QTest::newRow("sdec6 negative decimal") << sdec6 << "-123456.25" << true;
    // Matches because the number of digits may be zero, so typing can begin with the sign.
    QTest::newRow("sdec6 lone minus") << sdec6 << "-" << true;
    QTest::newRow("sdec6 double minus") << sdec6 << "--1" << false;
    QTest::newRow("sdec6 trailing minus") << sdec6 << "1-" << false;
    QTest::newRow("sdec6 trap: good start, junk after") << sdec6 << "12a" << false;
    QTest::newRow("sdec6 trap: junk before good end") << sdec6 << "a-1.5" << false;

    QTest::newRow("signed3 negative") << signed3 << "-100" << true;
    QTest::newRow("signed3 lone minus") << signed3 << "-" << true;
    QTest::newRow("signed3 four digits") << signed3 << "1234" << false;
    // The integer range accepts a plus sign, this pattern does not. An argument that has both
    // checks refuses "+1" with the pattern's message.
    QTest::newRow("signed3 plus sign") << signed3 << "+1" << false;

    QTest::newRow("unsigned3 three digits") << unsigned3 << "123" << true;
    QTest::newRow("unsigned3 four digits") << unsigned3 << "1234" << false;
    QTest::newRow("unsigned3 letter") << unsigned3 << "12a" << false;

    QTest::newRow("name6 letters and digits") << name6 << "abc12Z" << true;
    QTest::newRow("name6 underscore") << name6 << "abc_1" << false;
    QTest::newRow("name6 seven") << name6 << "abcdefg" << false;

    QTest::newRow("latin1 ascii") << latin1 << "abc ~!" << true;
    // The zero character is built from a QChar, since a C string literal would end at it.
    QTest::newRow("latin1 nul") << latin1 << QString(QChar(0)) + "a" << true;
    QTest::newRow("latin1 U+00FF") << latin1 << QString(QChar(0xff)) << true;
    // U+00FF is the last character the pattern takes and U+0100 the first it refuses.
    QTest::newRow("latin1 U+0100") << latin1 << QString(QChar(0x100)) << false;
    QTest::newRow("latin1 Chinese after ascii") << latin1 << QString::fromUtf8("a中") << false;
}

// An invalid pattern is caught by its own check first, so it cannot pass for a refusal of the
// text.
void TestValidators::anchoredPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    const RegExpValidator validator(pattern, QStringLiteral("pattern"));
    QVERIFY(validator.isPatternValid());
    // The text comes back exactly as it was given, even though matching covers the whole input.
    QCOMPARE(validator.patternText(), pattern);
    QCOMPARE(validator.checkText(text, nullptr), accepted);
}

void TestValidators::charLength_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Counts characters and not bytes: these 50 characters take 150 bytes in UTF-8 and still fit
    // the limit of 50.
    QTest::newRow("50 Chinese") << 50 << repeated(QString::fromUtf8("中"), 50) << true;
    QTest::newRow("51 Chinese") << 50 << repeated(QString::fromUtf8("中"), 51) << false;
    QTest::newRow("empty") << 0 << QString() << true;
    QTest::newRow("one over zero") << 0 << "a" << false;
    // Counted in UTF-16 code units: a character outside the BMP counts twice.
    QTest::newRow("surrogate pair") << 1 << QString::fromUtf8("😀") << false;
}

void TestValidators::charLength()
{
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    // The limit itself is still allowed; the first refusal comes at one above it.
    const CharLenValidator validator(maxLength, QStringLiteral("long"));
    QCOMPARE(validator.checkText(text, nullptr), accepted);
    QVERIFY(validator.checkBlock(fakeBlock(0)));
}

// Sets the one kind that refuses drops beside a kind that uses the inherited answer, which accepts
// them.
void TestValidators::denyBlockAndBaseDrop()
{
    const DenyBlockValidator deny;
    QCOMPARE(deny.message(), QString::fromUtf8("禁止拖入模块"));
    QVERIFY(!deny.checkBlock(fakeBlock(1)));
    // Even a null block is refused, so the answer does not depend on the block.
    QVERIFY(!deny.checkBlock(nullptr));
    QVERIFY(deny.checkText(QStringLiteral("anything at all"), nullptr));

    int calls = 0;
    const ProxyValidator proxy(CountingCheck{&calls, false}, QStringLiteral("taken"));
    // The check function is not asked about drops. The count of 1 below comes from the text check
    // alone.
    QVERIFY(proxy.checkBlock(fakeBlock(1)));
    QVERIFY(!proxy.checkText(QStringLiteral("x"), fakeBlock(1)));
    QCOMPARE(calls, 1);

    // Without a function there is nothing to refuse, so the text is accepted and the empty
    // function is not called.
    const ProxyValidator unset(ProxyValidator::Check(), QStringLiteral("unset"));
    QVERIFY(unset.checkText(QStringLiteral("x"), nullptr));
}

void TestValidators::runStopsAtFirstRefusal()
{
    int after = 0;
    // The run gets plain pointers to these local objects. It must not delete them, and they are
    // declared before it so that they outlive it.
    MinMaxValidator range(0, 10, QStringLiteral("range"), MinMaxValidator::Integer);
    RegExpValidator digits(QStringLiteral("^[0-9]$"), QStringLiteral("pattern"));
    ProxyValidator counter(CountingCheck{&after, true}, QStringLiteral("counter"));
    // The order in the list is the order of the checks, and it decides which message the user
    // sees.
    ArgValidator run({&range, &digits, &counter});

    // Both the range and the pattern refuse "abc": the first in the list decides.
    QVERIFY(!run.validate(QStringLiteral("abc"), nullptr));
    QCOMPARE(run.message(), QStringLiteral("range"));
    // The counter is last in the list, so a count of 0 shows that the run stopped before reaching
    // it.
    QCOMPARE(after, 0);

    // Reads as 5 and passes the range of 0 to 10, but has two characters where the pattern takes
    // one. The message therefore comes from the second validator.
    QVERIFY(!run.validate(QStringLiteral("05"), nullptr));
    QCOMPARE(run.message(), QStringLiteral("pattern"));
    QCOMPARE(after, 0);

    // Passes the first two checks, so the counter is asked for the first time.
    QVERIFY(run.validate(QStringLiteral("7"), nullptr));
    QCOMPARE(after, 1);

    // No kind but DenyBlockValidator refuses a drop.
    QVERIFY(run.validateBlock(fakeBlock(2)));
}

// The message is that of the latest refusal and is not cleared by a later success. Callers have to
// look at the returned answer first and read the message only after a refusal.
void TestValidators::messageSurvivesAcceptance()
{
    DenyBlockValidator deny;
    CharLenValidator length(3, QStringLiteral("too long"));
    // The deny validator comes first but accepts any text, so the length decides for text and the
    // deny validator for drops.
    ArgValidator run({&deny, &length});

    QVERIFY(run.message().isEmpty());
    QVERIFY(!run.validate(QStringLiteral("abcd"), nullptr));
    QCOMPARE(run.message(), QStringLiteral("too long"));
    QVERIFY(run.validate(QStringLiteral("ab"), nullptr));
    QCOMPARE(run.message(), QStringLiteral("too long"));

    // Text and drop checks write to the same message, so a refused drop replaces the earlier "too
    // long".
    QVERIFY(!run.validateBlock(fakeBlock(3)));
    QCOMPARE(run.message(), QString::fromUtf8("禁止拖入模块"));
}

// With no validators nothing can refuse, and the message stays empty.
void TestValidators::emptyListAcceptsAll()
{
    ArgValidator run({});
    QVERIFY(run.validate(QStringLiteral("whatever"), nullptr));
    QVERIFY(run.validateBlock(fakeBlock(4)));
    QVERIFY(run.message().isEmpty());
}

// Pins the size of the registry and the ownership rule that releasing it depends on. Adding or
// removing a row changes several of these totals together.
void TestValidators::registryCounts()
{
    const ValidatorRegistry &registry = ArgValidator::registry();
    QCOMPARE(ValidatorRows::kRowCount, 370);
    QCOMPARE(registry.size(), 202);
    QVERIFY(!registry.contains(QString()));

    int entries = 0;
    QList<BaseValidator *> inEntries;
    for (const auto &byArg : registry) {
        entries += byArg.size();
        for (const ValidatorEntry &entry : byArg) {
            // An entry without validators would accept everything and hide a row that was built
            // wrongly.
            QVERIFY(!entry.validators.isEmpty());
            inEntries += entry.validators;
        }
    }
    // As many entries as rows means that no two rows name the same opcode and argument; the second
    // would have replaced the first.
    QCOMPARE(entries, 370);

    const QList<BaseValidator *> &all = ArgValidator::allValidators();
    QCOMPARE(all.size(), 684);
    // Every validator belongs to exactly one entry.
    QCOMPARE(inEntries.size(), 684);
    // Three facts together give the rule: 684 places in the entries, 684 different pointers, and
    // the same set as the list of all validators. So none is shared, none is lost, and freeing
    // that list frees each once.
    const QSet<BaseValidator *> distinct(inEntries.cbegin(), inEntries.cend());
    QCOMPARE(distinct.size(), 684);
    QCOMPARE(distinct, QSet<BaseValidator *>(all.cbegin(), all.cend()));

    int integers = 0, decimals = 0, patterns = 0, lengths = 0, denies = 0, proxies = 0;
    // Sorts each validator by its real type. One of a kind not named here would be counted
    // nowhere, and the totals would fall short.
    for (BaseValidator *v : all) {
        if (auto range = dynamic_cast<MinMaxValidator *>(v))
            (range->mode() == MinMaxValidator::Integer ? integers : decimals)++;
        else if (auto pattern = dynamic_cast<RegExpValidator *>(v)) {
            // A mistyped pattern in a row shows up here by its text, before any input is tried
            // against it.
            QVERIFY2(pattern->isPatternValid(), qPrintable(pattern->patternText()));
            ++patterns;
        } else if (dynamic_cast<CharLenValidator *>(v))
            ++lengths;
        else if (dynamic_cast<DenyBlockValidator *>(v))
            ++denies;
        else if (dynamic_cast<ProxyValidator *>(v))
            ++proxies;
    }
    // The six totals add up to the 684 validators: 250 + 58 + 367 + 5 + 2 + 2.
    QCOMPARE(integers, 250);
    QCOMPARE(decimals, 58);
    QCOMPARE(patterns, 367);
    QCOMPARE(lengths, 5);
    // One deny and one proxy validator each for the name arguments of "debugger" and "chart", the
    // slots that refuse drops and ask for unique names.
    QCOMPARE(denies, 2);
    QCOMPARE(proxies, 2);
}

// Position is the place in the argument's list of validators, counted from 0. Most rows here have
// 1, behind another check; a 0 means that the pattern is asked first.
void TestValidators::registryPatternsSurvive_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("signed 3") << "actionMotor" << 1 << 1 << "^\\-?[0-9]{0,3}$";
    QTest::newRow("two-digit decimal") << "action_motor_time" << 4 << 1
                                       << "^([0-9]{0,2})|([0-9]{0,2}(\\.\\d{0,2}))$";
    QTest::newRow("six-digit decimal") << "action_move_time_slate" << 4 << 1
                                       << "^([0-9]{0,6})|([0-9]{0,6}(\\.\\d{0,2}))$";
    // Operators are opcodes like any other, and here the pattern is the first check of the
    // argument.
    QTest::newRow("signed six-digit decimal") << "+" << 0 << 0
                                              << "^(\\-?[0-9]{0,6})|(\\-?[0-9]{0,6}(\\.\\d{0,2}))$";
    QTest::newRow("three-digit decimal") << "controlWait" << 0 << 0
                                         << "^([0-9]{0,3})|([0-9]{0,3}(\\.\\d{0,2}))$";
    // The pattern stands before the length check, so a text that breaks both rules is refused for
    // its characters.
    QTest::newRow("latin1") << "action_dispaly_text_r2" << 0 << 0 << "[\\x0-\\xff]+";
    QTest::newRow("name") << "debugger" << 0 << 1 << "^([0-9A-Za-z]{0,6})$";
    QTest::newRow("signed 6") << "math_modulo" << 1 << 0 << "^\\-?[0-9]{0,6}$";
}

// Compares the stored pattern with one written with doubled backslashes, so a backslash lost in
// the rows shows up.
void TestValidators::registryPatternsSurvive()
{
    QFETCH(QString, opcode);
    QFETCH(int, arg);
    QFETCH(int, position);
    QFETCH(QString, pattern);

    ArgValidator *run = ArgValidator::get(opcode, arg);
    QVERIFY(run);
    // at() needs a valid index, so the position is checked before it is used.
    QVERIFY(position < run->validators().size());
    // Gives null when another kind of validator stands at this position, which the next check
    // reports.
    auto validator = dynamic_cast<RegExpValidator *>(run->validators().at(position));
    QVERIFY(validator);
    QCOMPARE(validator->patternText(), pattern);
}

// Each pair of opcode and argument has one run object, shared by whoever asks for it. That
// includes its last message.
void TestValidators::getSharesAndNeverInserts()
{
    const ValidatorRegistry &registry = ArgValidator::registry();
    const int opcodes = registry.size();
    const int motorArgs = registry.value(QStringLiteral("actionMotor")).size();

    ArgValidator *motor = ArgValidator::get(QStringLiteral("actionMotor"), 1);
    QVERIFY(motor);
    // The same pointer again, not an equal copy.
    QCOMPARE(ArgValidator::get(QStringLiteral("actionMotor"), 1), motor);
    QCOMPARE(motor->validators().size(), 2);
    QVERIFY(dynamic_cast<MinMaxValidator *>(motor->validators().at(0)));
    QVERIFY(dynamic_cast<RegExpValidator *>(motor->validators().at(1)));
    // The run works with the very validators of the registry entry, so they must stay alive as
    // long as the run is used.
    QCOMPARE(motor->validators(),
             registry.value(QStringLiteral("actionMotor")).value(1).validators);

    // Null is the normal answer for an argument without checks, such as this drop-down. Callers
    // have to test for it before validating.
    QVERIFY(!ArgValidator::get(QStringLiteral("actionMotor"), 0));
    QVERIFY(!ArgValidator::get(QStringLiteral("actionMotor"), 99));
    QVERIFY(!ArgValidator::get(QStringLiteral("controlIf"), 0));
    QVERIFY(!ArgValidator::get(QString(), 0));
    // Opcodes are case-sensitive; "actionMotor" with the same argument is found above.
    QVERIFY(!ArgValidator::get(QStringLiteral("ActionMotor"), 1));
    QVERIFY(!ArgValidator::get(QStringLiteral("math_mathOp"), 0));
    // The opcode is registered, but for argument 1 and not for 0.
    QVERIFY(!ArgValidator::get(QStringLiteral("setVar:to:"), 0));
    // None of the misses above may have added an entry, neither an opcode nor an argument of a
    // known opcode.
    QCOMPARE(registry.size(), opcodes);
    QCOMPARE(registry.value(QStringLiteral("actionMotor")).size(), motorArgs);
    QVERIFY(!registry.contains(QStringLiteral("controlIf")));

    // Two arguments of one opcode: two objects, equal kinds of list, own validators.
    ArgValidator *left = ArgValidator::get(QStringLiteral("action_motor_two_k7"), 1);
    ArgValidator *right = ArgValidator::get(QStringLiteral("action_motor_two_k7"), 3);
    QVERIFY(left && right && left != right);
    QCOMPARE(left->validators().size(), right->validators().size());
    for (int i = 0; i < left->validators().size(); ++i) {
        // Equal messages but different objects, which keeps the rule that each validator belongs
        // to one entry.
        QVERIFY(left->validators().at(i) != right->validators().at(i));
        QCOMPARE(left->validators().at(i)->message(), right->validators().at(i)->message());
    }
    QVERIFY(!ArgValidator::get(QStringLiteral("action_motor_two_k7"), 2));
}

// A second build would otherwise add another 684 validators or replace run objects that callers
// already hold. The list for "chart" must stay at 3 and not grow to 6.
void TestValidators::secondInitChangesNothing()
{
    ArgValidator *before = ArgValidator::get(QStringLiteral("chart"), 0);
    ArgValidator::initRegistry();
    QCOMPARE(ArgValidator::allValidators().size(), 684);
    QCOMPARE(ArgValidator::get(QStringLiteral("chart"), 0), before);
    QCOMPARE(ArgValidator::registry().value(QStringLiteral("chart")).value(0).validators.size(), 3);
}

// Many inputs break more than one rule on purpose: the expected message then shows which validator
// comes first. The last column matters only for refusals and is left empty otherwise.
void TestValidators::registryChecks_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");  // of a refusal

    const QString n100 = QStringLiteral("-100 ~ 100");
    const QString p100 = QStringLiteral("0 ~ 100");
    const QString twoDecimals = textOf("支持两位小数");
    const QString invalid = textOf("无效数值");
    const QString below6 = textOf("小于6位的正整数");
    // A prefix again: the length rows add a blank and the limit, as in " 160".
    const QString lengthAbove = textOf("字符串长度不能大于");
    const QString ok;

    QTest::newRow("N100 empty") << "actionMotor" << 1 << "" << true << ok;
    QTest::newRow("N100 lone minus") << "actionMotor" << 1 << "-" << true << ok;
    QTest::newRow("N100 -100") << "actionMotor" << 1 << "-100" << true << ok;
    QTest::newRow("N100 -101") << "actionMotor" << 1 << "-101" << false << n100;
    QTest::newRow("N100 101") << "actionMotor" << 1 << "101" << false << n100;
    QTest::newRow("N100 40.5") << "actionMotor" << 1 << "40.5" << false << n100;
    QTest::newRow("N100 range before pattern") << "actionMotor" << 1 << "1000" << false << n100;
    QTest::newRow("P100 -5") << "action_move" << 3 << "-5" << false << p100;
    // With a minimum of 0 a lone minus already fails the range, so the message is the range's.
    QTest::newRow("P100 lone minus") << "action_move" << 3 << "-" << false << p100;
    QTest::newRow("P100 100") << "action_move" << 3 << "100" << true << ok;

    QTest::newRow("T60S 12.5") << "action_motor_time" << 4 << "12.5" << true << ok;
    QTest::newRow("T60S 60") << "action_motor_time" << 4 << "60" << true << ok;
    // Fits the two-digit pattern, so it is the range that refuses.
    QTest::newRow("T60S 75") << "action_motor_time" << 4 << "75" << false << "0 ~ 60s";
    QTest::newRow("T60S 123") << "action_motor_time" << 4 << "123" << false << "0 ~ 60s";
    // Lies within the range, so the refusal comes from the pattern, which takes two decimals at
    // most.
    QTest::newRow("T60S 12.345") << "action_motor_time" << 4 << "12.345" << false << twoDecimals;
    // The slack of the decimal range lets 60.00001 through, but its five decimals fail the
    // pattern.
    QTest::newRow("T60S slack passes range, not pattern")
        << "action_motor_time" << 4 << "60.00001" << false << twoDecimals;

    QTest::newRow("D60 60.00") << "action_move_time_slate" << 4 << "60.00" << true << ok;
    QTest::newRow("D60 61") << "action_move_time_slate" << 4 << "61" << false << "0 ~ 60";
    // Here argument 3 runs from 0 to 100, while in the _r5 opcode of the next row it goes down to
    // -100.
    QTest::newRow("slate speed 0..100") << "action_move_time_slate" << 3 << "-1" << false << p100;
    QTest::newRow("slate r5 speed -100..100") << "action_move_time_slate_r5" << 3 << "-100" << true << ok;
    QTest::newRow("D60 vanta 59.99") << "action_move_time_slate_vanta" << 4 << "59.99" << true << ok;
    // The slack is far smaller than a hundredth, so 60.01 is out of range.
    QTest::newRow("D60 vanta 60.01") << "action_move_time_slate_vanta" << 4 << "60.01" << false << "0 ~ 60";
    QTest::newRow("D60 vanta seven digits") << "action_move_time_slate_vanta" << 4 << "1234567" << false << "0 ~ 60";
    QTest::newRow("D60 r2 75") << "action_move_time_r2" << 4 << "75" << false << "0 ~ 60";
    QTest::newRow("D60 r2 12.345") << "action_move_time_r2" << 4 << "12.345" << false << twoDecimals;
    QTest::newRow("D30 30") << "action_move_double_cycles_vanta" << 1 << "30" << true << ok;
    QTest::newRow("D30 30.5") << "action_move_double_cycles_vanta" << 1 << "30.5" << false << "0 ~ 30";

    QTest::newRow("A360 360") << "action_omni_direction_move_std" << 1 << "360" << true << ok;
    QTest::newRow("A360 361") << "action_omni_direction_move_std" << 1 << "361" << false << "0 ~ 360";
    QTest::newRow("A360 -1") << "action_omni_direction_move_std" << 1 << "-1" << false << "0 ~ 360";

    // The range is lopsided, but both ends are four characters long: "-999" and "9999".
    QTest::newRow("S9999 -999") << "av_digitron_r3" << 1 << "-999" << true << ok;
    QTest::newRow("S9999 9999") << "av_digitron_r3" << 1 << "9999" << true << ok;
    QTest::newRow("S9999 -1000") << "av_digitron_r3" << 1 << "-1000" << false << "-999 ~ 9999";
    QTest::newRow("digitron 9999") << "action_digitron" << 1 << "9999" << true << ok;
    QTest::newRow("digitron -5") << "action_digitron" << 1 << "-5" << false << textOf("0 ~ 9999");
    QTest::newRow("digitron 10000") << "action_digitron" << 1 << "10000" << false << textOf("0 ~ 9999");
    QTest::newRow("score 99") << "action_digitron_score" << 2 << "99" << true << ok;
    QTest::newRow("score 100") << "action_digitron_score" << 1 << "100" << false << textOf("0 ~ 99");

    QTest::newRow("display 160") << "actionDisplay" << 1 << repeated("a", 160) << true << ok;
    QTest::newRow("display 161") << "actionDisplay" << 1 << repeated("a", 161) << false << lengthAbove + " 160";

    QTest::newRow("debugger name 6") << "debugger" << 0 << "abc123" << true << ok;
    QTest::newRow("debugger name 7") << "debugger" << 0 << "abc1234" << false << "0-9A-Za-z";
    QTest::newRow("chart underscore") << "chart" << 0 << "ab_c" << false << "0-9A-Za-z";

    // Six digits are the limit of this argument. The next rows show one digit more and a negative
    // number getting the same message.
    QTest::newRow("loop 999999") << "controlFor" << 0 << "999999" << true << ok;
    QTest::newRow("loop 1000000") << "controlFor" << 0 << "1000000" << false << below6;
    QTest::newRow("loop -3") << "controlFor" << 0 << "-3" << false << below6;
    QTest::newRow("hori loop empty") << "hori_control_for" << 0 << "" << true << ok;
    QTest::newRow("hori loop -1") << "hori_control_for" << 0 << "-1" << false << below6;
    QTest::newRow("wait 999.99") << "controlWait" << 0 << "999.99" << true << ok;
    QTest::newRow("wait 1000") << "controlWait" << 0 << "1000" << false << invalid;
    // A wrong number of decimals gives the same message as a value that is too large.
    QTest::newRow("wait 1.234") << "controlWait" << 0 << "1.234" << false << invalid;

    QTest::newRow("NUM -123456.25") << "+" << 0 << "-123456.25" << true << ok;
    QTest::newRow("NUM empty") << "/" << 1 << "" << true << ok;
    QTest::newRow("NUM seven digits") << "+" << 0 << "1234567" << false << invalid;
    // A good beginning is not enough; the whole text has to be a number.
    QTest::newRow("NUM junk after number") << "==" << 1 << "12abc" << false << invalid;
    QTest::newRow("NUM var -12.5") << "setVar:to:" << 1 << "-12.5" << true << ok;
    QTest::newRow("NUM var abc") << "setVar:to:" << 1 << "abc" << false << invalid;
    QTest::newRow("NUM var 1.234") << "changeVar:by:" << 1 << "1.234" << false << invalid;
    QTest::newRow("INT6 -123456") << "math_modulo" << 0 << "-123456" << true << ok;
    QTest::newRow("INT6 1.5") << "math_modulo" << 0 << "1.5" << false << textOf("6位整数");
    QTest::newRow("POS6 -1") << "action_motor_distance" << 4 << "-1" << false << textOf("6位正整数");
    QTest::newRow("POS6 999999") << "action_motor_distance" << 4 << "999999" << true << ok;

    QTest::newRow("EEPROM 99") << "advanceReadEEPROM" << 0 << "99" << true << ok;
    QTest::newRow("EEPROM 100") << "advanceReadEEPROM" << 0 << "100" << false << "0 ~ 99";
    QTest::newRow("EEPROM -1") << "advance_writeEeprom_so" << 0 << "-1" << false << "0 ~ 99";
    QTest::newRow("notes 50") << "advanceNotes" << 0 << repeated(QString::fromUtf8("中"), 50) << true << ok;
    // The expected message is literal, with the limit inside it, and not put together from the
    // translated prefix as in the display rows.
    QTest::newRow("notes 51") << "advanceNotes" << 0 << repeated("a", 51) << false
                              << QString::fromUtf8("字符串长度不能大于50");

    // Here the pattern comes before the range. "abc" fails both and gets the pattern's message,
    // while "0" and "2.5" pass the pattern and are refused by the range, the latter for not being
    // an integer.
    QTest::newRow("face pattern first") << "pi_face_reg_strat" << 0 << "abc" << false << invalid;
    QTest::newRow("face 0") << "pi_face_reg_strat" << 0 << "0" << false << "1 ~ 255";
    QTest::newRow("face 2.5") << "pi_face_reg_strat" << 0 << "2.5" << false << "1 ~ 255";
    QTest::newRow("face 255") << "pi_face_reg_strat" << 0 << "255" << true << ok;
    QTest::newRow("face name 51") << "pi_face_reg_strat" << 1 << repeated("a", 51) << false
                                  << QString::fromUtf8("字符串长度不能大于50");
    QTest::newRow("face count 11") << "pi_face_reg_strat" << 2 << "11" << false << "0 ~ 10";
    QTest::newRow("emotion 11") << "pi_emotion_reco_strat" << 0 << "11" << false << "0 ~ 10";

    QTest::newRow("P100M minus zero") << "patrolline_turnleft_k7" << 0 << "-0" << true << ok;
    QTest::newRow("P100M -5") << "patrolline_turnright_k7" << 0 << "-5" << false << p100;
    // "-0" reads as 0 and is in range, yet it is refused here because of the sign. The _k7 opcode
    // above accepts it.
    QTest::newRow("P100 minus zero") << "patrolline_turnleft_vanta" << 0 << "-0" << false << p100;
    QTest::newRow("T60 60.00") << "patrollineInterroad" << 2 << "60.00" << true << ok;
    QTest::newRow("T60 60.5") << "patrollineInterroad" << 2 << "60.5" << false << "0 ~ 60.00s";
    QTest::newRow("T60 5.123") << "patrollineInterroad" << 2 << "5.123" << false << twoDecimals;
    // Refused for its third decimal like the row before, but this opcode answers with the range
    // text.
    QTest::newRow("T60K 5.123") << "patrolline_interroad_k7" << 1 << "5.123" << false << "0 ~ 60.00s";

    QTest::newRow("hori wait 60") << "hori_control_wait" << 0 << "60" << true << ok;
    QTest::newRow("hori wait 60.01") << "hori_control_wait" << 0 << "60.01" << false << "0 ~ 60s";
    QTest::newRow("hori wait 5.123") << "hori_control_wait" << 0 << "5.123" << false << twoDecimals;
    QTest::newRow("T10S 10") << "ai_patrol_road1" << 2 << "10" << true << ok;
    QTest::newRow("T10S 10.5") << "ai_patrol_road2" << 2 << "10.5" << false << "0 ~ 10s";

    // Empty text counts as 0, which lies below the minimum of 1. An argument with such a range
    // cannot be left blank.
    QTest::newRow("page empty") << "action_play_page" << 0 << "" << false << "1 ~ 128";
    QTest::newRow("page 128") << "action_play_page" << 0 << "128" << true << ok;
    QTest::newRow("page 129") << "action_play_page" << 0 << "129" << false << "1 ~ 128";
    QTest::newRow("ID30 empty") << "motion_smart_servo_r4" << 0 << "" << false << "1 ~ 30";
    QTest::newRow("ID30 30") << "motion_set_smart_servo_id_r4" << 1 << "30" << true << ok;
    QTest::newRow("steps 100000") << "motion_step_motor_r4" << 2 << "100000" << true << ok;
    // Has only six digits and fails by value; the next row has a digit more and gets the same
    // message.
    QTest::newRow("steps 100001") << "motion_step_motor_r4" << 2 << "100001" << false << "0 ~ 100000";
    QTest::newRow("steps 1000000") << "motion_step_motor_r4" << 2 << "1000000" << false << "0 ~ 100000";
    QTest::newRow("tube 10000") << "looks_set_digital_tube_r4" << 1 << "10000" << false << "0 ~ 9999";
    QTest::newRow("strip 60") << "looks_led_strip_r4" << 1 << "60" << true << ok;
    QTest::newRow("strip 61") << "looks_led_strip_r4" << 1 << "61" << false << "0 ~ 60";
    QTest::newRow("strip blue 256") << "looks_led_strip_r4" << 4 << "256" << false << "0 ~ 255";
    QTest::newRow("servo 180") << "motion_servo_r4" << 2 << "180" << true << ok;
    QTest::newRow("servo 181") << "motion_set_servo_fast_r4" << 1 << "181" << false << "0 ~ 180";
    QTest::newRow("N150 -150") << "action_steering_f7" << 2 << "-150" << true << ok;
    QTest::newRow("N150 151") << "actionSteeringengine" << 2 << "151" << false << "-150 ~ 150";
    QTest::newRow("N120 -120") << "action_steering_r2" << 2 << "-120" << true << ok;
    QTest::newRow("N120 -121") << "action_steering_r2" << 2 << "-121" << false << "-120 ~ 120";
    QTest::newRow("P320 320") << "ai_patrol_turn2" << 0 << "320" << true << ok;
    QTest::newRow("P320 321") << "ai_patrol_init_lane_r4" << 3 << "321" << false << "0 ~ 320";
    // The same input passes for ai_patrol_turn2 above. The two opcodes have different ranges for
    // argument 0.
    QTest::newRow("turn1 320") << "ai_patrol_turn1" << 0 << "320" << false << n100;

    // Three characters taken 13 times give exactly 39. The last one is a blank, so trailing blanks
    // count towards the length.
    const QString latin39 = repeated("a~ ", 13);
    QTest::newRow("r2 text 39") << "action_dispaly_text_r2" << 0 << latin39 << true << ok;
    // Exactly 39 characters again, now ending in the highest one that the pattern allows.
    QTest::newRow("r2 text 39 with U+00FF")
        << "action_dispaly_text_r2" << 0 << latin39.left(38) + QChar(0xff) << true << ok;
    QTest::newRow("r2 text empty") << "action_dispaly_text_r2" << 0 << "" << true << ok;
    // One character over the limit, and each of them is allowed, so the length check is what
    // refuses.
    QTest::newRow("r2 text 40") << "action_dispaly_text_r2" << 0 << latin39 + "b" << false << lengthAbove + " 39";
    QTest::newRow("r2 text Chinese") << "action_dispaly_text_r2" << 0 << QString::fromUtf8("a中")
                                     << false << textOf("字母/数字/英文符号");
    // 45 characters break the limit of 39 as well, but the pattern is asked first and its message
    // wins.
    QTest::newRow("r2 text long Chinese") << "action_dispaly_text_r2" << 0
                                          << repeated(QString::fromUtf8("中"), 45) << false
                                          << textOf("字母/数字/英文符号");
    QTest::newRow("r2 line 12") << "action_display_line_r2" << 1 << repeated("a", 12) << true << ok;
    QTest::newRow("r2 line 13") << "action_display_line_r2" << 1 << repeated("a", 13) << false << lengthAbove + " 12";
}

// The block is null throughout. The name rows still pass their uniqueness check, because no canvas
// test or panel lookup is set here.
void TestValidators::registryChecks()
{
    QFETCH(QString, opcode);
    QFETCH(int, arg);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, message);

    ArgValidator *run = ArgValidator::get(opcode, arg);
    QVERIFY(run);
    // Rows for the same argument share one run object, which may still hold the message of an
    // earlier refusal. After an acceptance the message must be unchanged, not empty.
    const QString before = run->message();
    QCOMPARE(run->validate(text, nullptr), accepted);
    QCOMPARE(run->message(), accepted ? before : message);
}

// The two name arguments refuse drops; a text or number argument takes them, even if it has
// several checks.
void TestValidators::nameSlotsRefuseDrops_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("arg");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("debugger name") << "debugger" << 0 << false;
    QTest::newRow("chart name") << "chart" << 0 << false;
    QTest::newRow("display text") << "actionDisplay" << 1 << true;
    QTest::newRow("motor speed") << "actionMotor" << 1 << true;
    QTest::newRow("r2 text") << "action_dispaly_text_r2" << 0 << true;
}

void TestValidators::nameSlotsRefuseDrops()
{
    QFETCH(QString, opcode);
    QFETCH(int, arg);
    QFETCH(bool, accepted);

    ArgValidator *run = ArgValidator::get(opcode, arg);
    QVERIFY(run);
    const QString before = run->message();
    // The block is a bare address without an object behind it, so no validator in these lists may
    // look inside it.
    QCOMPARE(run->validateBlock(fakeBlock(5)), accepted);
    QCOMPARE(run->message(), accepted ? before : QString::fromUtf8("禁止拖入模块"));
}

// A name is refused only if all conditions meet: the canvas test is set and says yes, the panel
// lookup is set, and the panel holds the name for another block. Each row but the refused one
// breaks one of them.
void TestValidators::uniqueNames_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<bool>("canvasSet");
    QTest::addColumn<bool>("onCanvas");
    QTest::addColumn<bool>("panelSet");
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("accepted");

    // The fake panel holds "taken" for block 1.
    for (const char *opcode : {"chart", "debugger"}) {
        const QByteArray o(opcode);
        // The panel would report the name as taken, but without a canvas test it does not count.
        QTest::newRow((o + ": no canvas").constData()) << QString(o) << false << false << true << 2 << true;
        QTest::newRow((o + ": in a palette").constData()) << QString(o) << true << false << true << 2 << true;
        QTest::newRow((o + ": no panel").constData()) << QString(o) << true << true << false << 2 << true;
        // Block 2 asks for a name that block 1 holds, which is the one refused case.
        QTest::newRow((o + ": taken by another block").constData()) << QString(o) << true << true << true << 2 << false;
        // Block 1 is the holder itself, so a block can be given its own name again.
        QTest::newRow((o + ": its own name").constData()) << QString(o) << true << true << true << 1 << true;
    }
}

void TestValidators::uniqueNames()
{
    QFETCH(QString, opcode);
    QFETCH(bool, canvasSet);
    QFETCH(bool, onCanvas);
    QFETCH(bool, panelSet);
    QFETCH(int, owner);
    QFETCH(bool, accepted);

    const KVBlockBase *holder = fakeBlock(1);
    const bool chart = opcode == QLatin1String("chart");
    // Captures the address by value, because the hook keeps the function after this slot returns,
    // until cleanup() resets it. Blocks are told apart by address.
    UniqueNameCheck::NameTaken taken = [holder](const QString &name, const KVBlockBase *block) {
        return name == QLatin1String("taken") && block != holder;
    };
    // Only the matching panel may be asked.
    UniqueNameCheck::NameTaken wrongPanel = [](const QString &, const KVBlockBase *) { return true; };

    if (canvasSet)
        UniqueNameCheck::setCanvasTest([onCanvas](const KVBlockBase *) { return onCanvas; });
    if (panelSet) {
        // The other panel gets a function that says "taken" to everything. If the check asked the
        // wrong one, even the free name at the end would be refused.
        UniqueNameCheck::setChartLookup(chart ? taken : wrongPanel);
        UniqueNameCheck::setDebugLookup(chart ? wrongPanel : taken);
    }

    ArgValidator *run = ArgValidator::get(opcode, 0);
    QVERIFY(run);
    const QString before = run->message();
    // "taken" has five letters and so passes the pattern of at most six letters and digits. The
    // uniqueness check is reached, and it alone can refuse.
    QCOMPARE(run->validate(QStringLiteral("taken"), fakeBlock(owner)), accepted);
    QCOMPARE(run->message(), accepted ? before : textOf("ID不能相同"));
    // A free name passes whatever the panels hold.
    QVERIFY(run->validate(QStringLiteral("free1"), fakeBlock(owner)));
}

// Cleaning up deletes run objects that callers may still hold. A holder needs a QPointer, which
// turns null, as a plain pointer would be left dangling.
void TestValidators::cleanupEmptiesRegistryAndGuardsPointers()
{
    QPointer<ArgValidator> motor = ArgValidator::get(QStringLiteral("actionMotor"), 1);
    QPointer<ArgValidator> chart = ArgValidator::get(QStringLiteral("chart"), 0);
    // A second holder of the same object: both pointers have to turn null at the one deletion.
    QPointer<ArgValidator> sameMotor = ArgValidator::get(QStringLiteral("actionMotor"), 1);
    QVERIFY(motor && chart && sameMotor);
    // Must be connected before the clean-up, since the signal is sent during the deletion.
    QSignalSpy destroyed(motor.data(), &QObject::destroyed);

    ArgValidator::cleanup();
    // Checked without running an event loop, so the objects have to be deleted at once and not by
    // deleteLater().
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(motor.isNull());
    QVERIFY(sameMotor.isNull());
    QVERIFY(chart.isNull());
    QVERIFY(ArgValidator::registry().isEmpty());
    QVERIFY(ArgValidator::allValidators().isEmpty());
    // A lookup after the clean-up answers null and does not build the registry again by itself.
    QVERIFY(!ArgValidator::get(QStringLiteral("actionMotor"), 1));
    QVERIFY(ArgValidator::registry().isEmpty());

    // A second clean-up has nothing left to free.
    ArgValidator::cleanup();

    // A fresh build after the clean-up is complete again.
    ArgValidator::initRegistry();
    // The same totals as in registryCounts, so the clean-up has left no marker behind that would
    // stop or shorten a new build.
    QCOMPARE(ArgValidator::registry().size(), 202);
    QCOMPARE(ArgValidator::allValidators().size(), 684);
    ArgValidator *fresh = ArgValidator::get(QStringLiteral("actionMotor"), 1);
    QVERIFY(fresh);
    // Shows that the new run has working validators and its own message, not only the right
    // counts.
    QVERIFY(!fresh->validate(QStringLiteral("101"), nullptr));
    QCOMPARE(fresh->message(), QStringLiteral("-100 ~ 100"));
}

// Runs on a QCoreApplication without a GUI, which is enough for the signal spy and the guarded
// pointers.
QTEST_GUILESS_MAIN(TestValidators)
#include "test_validators.moc"
