/*
 * Keeps the action pages in a list, converts them from and to JSON, and shows them to views as one
 * flat column of names. load and save use the same keys, so a field added to one needs its
 * counterpart in the other. Changes made through the item-model methods are announced to the views
 * here, while code that writes to pages directly has to announce its own. Each way out of load
 * passes endResetModel, since a reset left open would keep attached views from updating.
 */
#include "actions/ActionModel.h"

#include "app/core/TRText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace actions {

namespace {

// Integers as the file gives them: a missing or fractional number reads 0.
int intOf(const QJsonValue &v)
{
    // A string such as "5" is not a JSON number and also reads 0.
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    const int i = v.toInt(0);
    // Comparing back catches whatever toInt could not represent: 2.5 gives i = 0, which differs
    // from 2.5, so the result is 0, while 3.0 gives 3.
    return double(i) == d ? i : 0;
}

// Angles as a file gives them, held within a bound far beyond any the program makes (a servo
// read back gives at most about 11,000 degrees), so that every count in hundredths and every
// position the editors and the image work out stays an int. Within the bound an angle stays as
// written: the image holds it to the servo's travel and says so.
constexpr double kFileDegreesBound = 1.0e6;

double degreesOf(const QJsonValue &v)
{
    // A missing or non-numeric value reads 0, the centre; 2.0e6 is cut to 1.0e6 and −90.5 passes
    // unchanged.
    return qBound(-kFileDegreesBound, v.toDouble(0.0), kFileDegreesBound);
}

} // namespace

ActionModel::ActionModel(QObject *parent) : QAbstractItemModel(parent) {}

bool ActionModel::load(const QByteArray &json)
{
    // The reset opens before the old pages go, so views drop their indexes first. From here on,
    // leave through fail() or the end of the method, as both close the reset.
    beginResetModel();
    pages.clear();
    // Pages are emptied here too, so a failure leaves no partly read project behind; the old pages
    // are not restored.
    const auto fail = [this](const QString &why) {
        errorString = why;
        pages.clear();
        endResetModel();
        return false;
    };

    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError)
        return fail(err.errorString());
    const QJsonObject top = doc.object();   // a top-level array reads as an empty object
    // A file without a version is accepted, as is version 1; version 2 is refused with the request
    // to upgrade.
    if (top.contains(QStringLiteral("version")) && intOf(top.value(QStringLiteral("version"))) > 1)
        return fail(TRText::instance()->text(QStringLiteral("k_please_upgrade_the_software")));
    // Only the presence of the key is tested. An "actions" value that is not an array reads as an
    // empty one, and the load succeeds with no pages.
    if (!top.contains(QStringLiteral("actions")))
        return fail(TRText::instance()->text(QStringLiteral("k_action_file_is_damaged")));

    // Missing fields do not stop the load: texts read as empty, numbers as 0 and flags as false,
    // and an entry that is not an object becomes a page, step or servo with those values.
    for (const QJsonValue &pv : top.value(QStringLiteral("actions")).toArray()) {
        const QJsonObject po = pv.toObject();
        ActionPage_t page;
        page.name = po.value(QStringLiteral("name")).toString();
        page.nextpage = intOf(po.value(QStringLiteral("nextpage")));
        page.exitpage = intOf(po.value(QStringLiteral("exitpage")));
        page.repeattimes = intOf(po.value(QStringLiteral("repeattimes")));
        page.rate = intOf(po.value(QStringLiteral("rate")));
        for (const QJsonValue &sv : po.value(QStringLiteral("steps")).toArray()) {
            const QJsonObject so = sv.toObject();
            ActionStep_t step;
            step.duration = intOf(so.value(QStringLiteral("duration")));
            step.waittime = intOf(so.value(QStringLiteral("waittime")));
            for (const QJsonValue &rv : so.value(QStringLiteral("serves")).toArray()) {
                const QJsonObject ro = rv.toObject();
                Serve_t s;
                s.Id = intOf(ro.value(QStringLiteral("Id")));
                s.Value = degreesOf(ro.value(QStringLiteral("Value")));
                s.enabled = ro.value(QStringLiteral("enabled")).toBool(false);
                step.serves.append(s);
            }
            page.steps.append(step);
        }
        pages.append(page);
    }
    errorString.clear();
    endResetModel();
    return true;
}

void ActionModel::save(QByteArray &out)
{
    beginResetModel();
    QJsonArray actions;
    // qAsConst keeps the loop from detaching the shared list, which would copy it.
    for (const ActionPage_t &page : qAsConst(pages)) {
        QJsonArray steps;
        for (const ActionStep_t &step : page.steps) {
            QJsonArray serves;
            for (const Serve_t &s : step.serves)
                serves.append(QJsonObject{{QStringLiteral("Id"), s.Id},
                                          {QStringLiteral("Value"), s.Value},
                                          {QStringLiteral("enabled"), s.enabled}});
            steps.append(QJsonObject{{QStringLiteral("duration"), step.duration},
                                     {QStringLiteral("waittime"), step.waittime},
                                     {QStringLiteral("serves"), serves}});
        }
        actions.append(QJsonObject{{QStringLiteral("name"), page.name},
                                   {QStringLiteral("nextpage"), page.nextpage},
                                   {QStringLiteral("exitpage"), page.exitpage},
                                   {QStringLiteral("repeattimes"), page.repeattimes},
                                   {QStringLiteral("rate"), page.rate},
                                   {QStringLiteral("steps"), steps}});
    }
    // The version written must stay within what load accepts, which refuses anything above 1.
    const QJsonObject top{{QStringLiteral("version"), 1}, {QStringLiteral("actions"), actions}};
    out = QJsonDocument(top).toJson();
    endResetModel();
}

void ActionModel::clear()
{
    beginResetModel();
    pages.clear();
    endResetModel();
}

int ActionModel::rowCount(const QModelIndex &) const { return pages.size(); }

int ActionModel::columnCount(const QModelIndex &) const { return 1; }

QModelIndex ActionModel::index(int row, int column, const QModelIndex &) const
{
    // The row is not checked against the page count, so data and setData do their own range checks
    // before they touch pages.
    return createIndex(row, column);
}

QModelIndex ActionModel::parent(const QModelIndex &) const { return QModelIndex(); }

QVariant ActionModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= pages.size())
        return QVariant();
    // Both roles give the same text, so a name editor starts out with the name the list shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return pages.at(row).name;
    // The decoration is the page number as text, counted from 1: row 0 gives "1".
    if (role == Qt::DecorationRole)
        return QString::number(row + 1);
    return QVariant();
}

bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A valid index has no negative row, so only the upper end needs a test.
    if (!index.isValid() || index.row() >= pages.size() || role != Qt::EditRole)
        return false;
    pages[index.row()].name = value.toString();
    // The empty role list tells views that any role may have changed.
    emit dataChanged(index, index, {});
    return true;
}

Qt::ItemFlags ActionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    // The editable flag is what lets a view open the name editor on a row.
    return QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
}

ActionModel::ActionPage_t ActionModel::newPage() const
{
    ActionPage_t page;
    // The number is the page count plus one, taken before the page is added: with four pages the
    // new name ends in 5.
    page.name = TRText::instance()->text(QStringLiteral("k_action")) + QString::number(pages.size() + 1);
    page.repeattimes = 1;
    page.rate = 100;
    return page;
}

bool ActionModel::insertRows(int row, int count, const QModelIndex &)
{
    // Qt wants the range announced before the list changes, both ends included: row 3 with count 1
    // gives 3 to 3.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // newPage() runs anew in each round and sees the list already grown, so the numbers in the
    // names go on counting up.
    for (int i = 0; i < count; ++i)
        pages.insert(qBound(0, row, pages.size()), newPage());
    endInsertRows();
    return true;
}

bool ActionModel::removeRows(int row, int count, const QModelIndex &)
{
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // The index stays the same because later pages move down after each removal: removing two at
    // row 1 takes the old pages 1 and 2.
    for (int i = 0; i < count; ++i)
        if (row >= 0 && row < pages.size())
            pages.removeAt(row);
    endRemoveRows();
    return true;
}

} // namespace actions
