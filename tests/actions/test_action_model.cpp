// The action file as the model reads and writes it, and the page list it serves.
#include "actions/ActionModel.h"
#include "actions/ActionWriter.h"
#include "app/core/TRText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using actions::ActionModel;

// Checks how ActionModel turns JSON into pages and back, and how it behaves as a Qt list model.
// The loading tests feed it literal JSON and look at the result, the error text and the pages; the
// saving tests write a model out and either load it again or inspect the JSON. One test carries
// loaded angles on into ActionWriter, because the model and the writer hold them to different
// limits. Each test builds its own model, so the tests share no state and their order does not
// matter.
class TestActionModel : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void fractionalValueSurvives();
    void outsideAnglesAreHeld_data();
    void outsideAnglesAreHeld();
    void savedFileShape();
    void insertRowsNamesFromCount();
    void itemModelRoles();
};

// Looks up expected texts by key, so the tests do not depend on the wording of a language.
static QString tr_(const char *key) { return TRText::instance()->text(QString::fromLatin1(key)); }

void TestActionModel::load_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");     // empty: the parser's own text, checked non-empty
    QTest::addColumn<int>("pages");

    QTest::newRow("empty object") << QByteArray("{}") << false << tr_("k_action_file_is_damaged") << 0;
    // A numeric version above 1 is refused with a request to upgrade, even though the rest of the
    // file is well formed.
    QTest::newRow("version 2") << QByteArray(R"({"version":2,"actions":[]})") << false
                               << tr_("k_please_upgrade_the_software") << 0;
    // A version given as text does not count as a newer one: "2" in quotes loads, while the number
    // 2 does not.
    QTest::newRow("version as text") << QByteArray(R"({"version":"2","actions":[]})") << true << QString() << 0;
    QTest::newRow("only actions") << QByteArray(R"({"actions":[]})") << true << QString() << 0;
    QTest::newRow("page with only a name") << QByteArray(R"({"actions":[{"name":"wave"}]})") << true << QString() << 1;
    // The text breaks off inside the array, so the parser itself fails; its wording belongs to Qt
    // and is not compared.
    QTest::newRow("not json") << QByteArray(R"({"actions":[)") << false << QString() << 0;
    QTest::newRow("top-level array") << QByteArray("[1,2]") << false << tr_("k_action_file_is_damaged") << 0;
}

void TestActionModel::load()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, pages);

    ActionModel model;
    model.insertRows(0, 3);     // a failed load must not leave these behind
    QCOMPARE(model.load(json), ok);
    QCOMPARE(model.rowCount(), pages);
    if (!ok) {
        if (error.isEmpty())
            QVERIFY(!model.errorString.isEmpty());
        else
            QCOMPARE(model.errorString, error);
    }
    // Only the row with the bare name expects a page. Fields the file leaves out read as 0, unlike
    // the repeat count 1 and rate 100 that insertRows gives a new page.
    if (pages == 1) {
        const auto &p = model.pages.first();
        QCOMPARE(p.name, QStringLiteral("wave"));
        QCOMPARE(p.nextpage, 0);
        QCOMPARE(p.exitpage, 0);
        QCOMPARE(p.repeattimes, 0);
        QCOMPARE(p.rate, 0);
        QVERIFY(p.steps.isEmpty());
    }
}

void TestActionModel::fractionalValueSurvives()
{
    ActionModel model;
    QVERIFY(model.load(R"({"version":1,"actions":[{"name":"a","repeattimes":2,"steps":[
        {"duration":1000,"waittime":300,"serves":[{"Id":3,"Value":12.5,"enabled":true},{"Id":4,"Value":-7}]}]}]})"));
    // The reference points into the model's own list, so the pages must not be changed while it is
    // in use.
    const auto &servo4 = model.pages[0].steps[0].serves[1];
    QCOMPARE(servo4.enabled, false);   // no "enabled" reads disabled
    QCOMPARE(servo4.Value, -7.0);

    QByteArray out;
    model.save(out);
    ActionModel again;
    QVERIFY(again.load(out));
    QCOMPARE(again.pages, model.pages);
    // Comparing the two models would not notice a fraction already lost in the first load, so the
    // value is also checked against the number in the file.
    QCOMPARE(again.pages[0].steps[0].serves[0].Value, 12.5);
    QCOMPARE(again.pages[0].steps[0].waittime, 300);
}

// Angles of a file beyond anything the program writes are held as they are read, so that the
// editors' counts and the download's image and report work with numbers that fit; angles the
// program can make stay as written, and the image holds them to the servo's travel. Under the
// sanitizers a number that does not fit its int is a finding.
void TestActionModel::outsideAnglesAreHeld_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("read");
    // Two limits are at work: loading holds an angle to one million either way, the image to 150
    // degrees. "read" is the angle after the first, "position" the stored number after the second.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("reported");

    // 12.5 degrees at 2.96 per degree make 37, and 512 - 37 = 475.
    QTest::newRow("in travel") << QByteArray("12.5") << 12.5 << 475 << 0;
    // The model keeps 173.5, but the image stores 150 degrees, 512 - 444 = 68, and reports the
    // cut.
    QTest::newRow("a read-back beyond travel") << QByteArray("173.5") << 173.5 << 68 << 1;
    QTest::newRow("the largest read-back") << QByteArray("-11243.24") << -11243.24 << 956 << 1;
    QTest::newRow("1e308") << QByteArray("1e308") << 1.0e6 << 68 << 1;
    QTest::newRow("-1e308") << QByteArray("-1e308") << -1.0e6 << 956 << 1;
    // This is the negative double of the greatest size, the furthest a finite value can lie
    // outside the limit.
    QTest::newRow("-1.7976931348623157e308") << QByteArray("-1.7976931348623157e308") << -1.0e6 << 956 << 1;
}

void TestActionModel::outsideAnglesAreHeld()
{
    QFETCH(QByteArray, value);
    QFETCH(double, read);
    QFETCH(int, position);
    QFETCH(int, reported);

    ActionModel model;
    // The number is spliced in as text, so it passes through the JSON parser as it would from a
    // file.
    QVERIFY(model.load(R"({"version":1,"actions":[{"name":"a","repeattimes":1,"rate":100,"steps":[
        {"duration":1000,"waittime":0,"serves":[{"Id":1,"Value":)" + value + R"(,"enabled":true}]}]}]})"));
    QCOMPARE(model.pages[0].steps[0].serves[0].Value, read);

    actions::ActionWriter writer(&model);
    const QByteArray image = writer.build();
    QCOMPARE(image.size(), actions::ActionWriter::kImageSize + actions::ActionWriter::kTrailerSize);
    // Four bytes of times come before the positions, so this is servo 1 in the first record of
    // page 1.
    const int at = actionimage::recordOffset(1, 0) + 4;
    QCOMPARE(quint8(image.at(at)) | quint8(image.at(at + 1)) << 8, position);
    QCOMPARE(writer.report().size(), reported);
    // The record for the live step holds the same.
    const QByteArray record = actions::ActionWriter::stepRecord(model.pages[0].steps[0]);
    QCOMPARE(quint8(record.at(4)) | quint8(record.at(5)) << 8, position);
}

void TestActionModel::savedFileShape()
{
    ActionModel model;
    QByteArray out;
    model.save(out);
    // An empty model still writes both keys. QJsonObject keeps its keys sorted, so the order given
    // here does not affect the comparison.
    QCOMPARE(out, QJsonDocument(QJsonObject{{"actions", QJsonArray()}, {"version", 1}}).toJson());
    model.insertRows(0, 1);
    // The flag is set so that the key list below can show that it is not saved.
    model.pages[0].pageFlag = 5;
    model.save(out);
    const QJsonObject page = QJsonDocument::fromJson(out).object().value("actions").toArray().at(0).toObject();
    QCOMPARE(page.keys(), (QStringList{"exitpage", "name", "nextpage", "rate", "repeattimes", "steps"}));
    QCOMPARE(page.value("repeattimes").toInt(), 1);
    QCOMPARE(page.value("rate").toInt(), 100);
}

void TestActionModel::insertRowsNamesFromCount()
{
    ActionModel model;
    QVERIFY(model.insertRows(0, 2));
    QCOMPARE(model.rowCount(), 2);
    // Each new page is numbered from the count at that moment and goes in at row 0, so the second
    // one, with the higher number, ends up first.
    QCOMPARE(model.pages[0].name, tr_("k_action") + "2");
    QCOMPARE(model.pages[1].name, tr_("k_action") + "1");
    // Asking for five rows from row 1 of two succeeds and removes just the one that is there; row
    // 0 stays.
    QVERIFY(model.removeRows(1, 5));   // past the end: the pages that exist go
    QCOMPARE(model.rowCount(), 1);
}

void TestActionModel::itemModelRoles()
{
    ActionModel model;
    model.insertRows(0, 5);
    // The spy is made after the rows are inserted. The single signal counted below therefore comes
    // from the accepted edit, and the refused one sends none.
    QSignalSpy changed(&model, &ActionModel::dataChanged);
    const QModelIndex row4 = model.index(4, 0);
    // The decoration is the page number counted from 1, so row 4 shows 5.
    QCOMPARE(model.data(row4, Qt::DecorationRole).toString(), QStringLiteral("5"));
    QVERIFY(!model.setData(row4, "x", Qt::DisplayRole));
    QVERIFY(model.setData(row4, "x", Qt::EditRole));
    QCOMPARE(model.data(row4, Qt::DisplayRole).toString(), QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.data(QModelIndex()).isValid());
    // An invalid index is enabled but not editable, while a real row can be edited.
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);
    QVERIFY(model.flags(row4) & Qt::ItemIsEditable);
}

QTEST_MAIN(TestActionModel)
#include "test_action_model.moc"
