#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QList>
#include <QString>

namespace actions {

// All actions of one project: pages of steps, each step a pose of up to twenty servos.
// The editors index `pages` directly and announce their own changes; the model itself
// only reads and writes the action file and serves the page list as a flat item model.
class ActionModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    struct Serve_t {
        int Id = 0;
        double Value = 0.0;     // degrees, 0 = centre
        bool enabled = false;
        bool operator==(const Serve_t &o) const { return Id == o.Id && Value == o.Value && enabled == o.enabled; }
    };
    struct ActionStep_t {
        int duration = 0;       // ms to move into the pose
        int waittime = 0;       // ms to hold it
        QList<Serve_t> serves;
        bool operator==(const ActionStep_t &o) const
        { return duration == o.duration && waittime == o.waittime && serves == o.serves; }
    };
    struct ActionPage_t {
        QString name;
        int nextpage = 0;       // 1-based; 0 or less stops
        int exitpage = 0;
        int repeattimes = 0;
        int rate = 0;
        QList<ActionStep_t> steps;
        int pageFlag = 0;       // the table editor's working flag, never stored
        bool operator==(const ActionPage_t &o) const
        {
            return name == o.name && nextpage == o.nextpage && exitpage == o.exitpage
                && repeattimes == o.repeattimes && rate == o.rate && steps == o.steps
                && pageFlag == o.pageFlag;
        }
    };

    explicit ActionModel(QObject *parent = nullptr);

    QList<ActionPage_t> pages;
    QString errorString;

    // Replaces every page by the content of an action file; on false errorString says why
    // and the model is empty.
    bool load(const QByteArray &json);
    void save(QByteArray &out);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The page the model makes itself: named after the page count, repeat 1, rate 100.
    ActionPage_t newPage() const;
};

using Serve_t = ActionModel::Serve_t;
using ActionStep_t = ActionModel::ActionStep_t;
using ActionPage_t = ActionModel::ActionPage_t;

} // namespace actions

Q_DECLARE_METATYPE(actions::ActionModel::Serve_t)
Q_DECLARE_METATYPE(actions::ActionModel::ActionPage_t)
Q_DECLARE_METATYPE(actions::ActionModel::ActionStep_t)
