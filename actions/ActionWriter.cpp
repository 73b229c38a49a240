/*
 * Copies the model's pages into the image library's own types, has them encoded, and turns what
 * the library had to cut into report lines. build runs the whole path and appends the trailer to
 * the image. The static record functions go through the same imageStep conversion, so a single
 * record and a full image start from identical values.
 */
#include "actions/ActionWriter.h"

namespace actions {

namespace {

// Pages are stored from 0 but shown from 1, so index 0 is worded as 动作 1 with its name in
// brackets.
QString pageLabel(int index, const QString &name)
{
    return ActionWriter::tr("动作 %1（%2）").arg(index + 1).arg(name);
}

QString describe(const actionimage::Cut &cut, const QList<ActionPage_t> &pages)
{
    using actionimage::CutKind;
    // cut.page is used as an index, so pages must be the very list that was encoded.
    const QString label = pageLabel(cut.page, pages.at(cut.page).name);
    // Every cut but the angle's carries whole numbers that came from an int; an angle is told
    // as the number it is, whatever its size.
    const auto value = [&cut] { return qint64(cut.value); };
    const auto written = [&cut] { return qint64(cut.written); };
    switch (cut.kind) {
    case CutKind::NextPageOutside:
        return ActionWriter::tr("%1：下一个动作 %2 不在 1 … %3 之内，已改为停止").arg(label).arg(value()).arg(cut.bound);
    case CutKind::ExitPageOutside:
        return ActionWriter::tr("%1：退出动作 %2 不在 1 … %3 之内，已改为 0").arg(label).arg(value()).arg(cut.bound);
    case CutKind::RepeatClamped:
        return ActionWriter::tr("%1：重复次数 %2 超出 0 … 255，已按 %3 写入").arg(label).arg(value()).arg(written());
    case CutKind::RateClamped:
        return ActionWriter::tr("%1：速度 %2 超出 0 … 65535，已按 %3 写入").arg(label).arg(value()).arg(written());
    case CutKind::ServeIdOutside:
        return ActionWriter::tr("%1 第 %2 步：舵机编号 %3 不在 1 … 20 之内，已略去")
            .arg(label).arg(cut.step).arg(cut.serve);
    case CutKind::AngleClamped:
        return ActionWriter::tr("%1 第 %2 步：舵机 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 写入")
            .arg(label).arg(cut.step).arg(cut.serve).arg(cut.value).arg(cut.written);
    case CutKind::TimeClamped:
        return ActionWriter::tr("%1 第 %2 步：时间 %3 ms 超出 0 … 655350 ms，已按 %4 ms 写入")
            .arg(label).arg(cut.step).arg(value()).arg(written());
    case CutKind::PageBeyondImage:
        return ActionWriter::tr("%1 超出 128 页，未写入").arg(label);
    case CutKind::StepsWithoutSlot:
        return ActionWriter::tr("%1 第 %2 至 %3 步没有空闲页，未写入").arg(label).arg(cut.step).arg(cut.bound);
    }
    // The switch has no default: a kind without a case ends here and is reported by its page label
    // alone.
    return label;
}

} // namespace

ActionWriter::ActionWriter(ActionModel *model, QObject *parent) : QObject(parent), m_model(model) {}

actionimage::Step ActionWriter::imageStep(const ActionStep_t &step)
{
    actionimage::Step out;
    out.duration = step.duration;
    out.waittime = step.waittime;
    // Order and enabled flags are kept, and disabled servos are copied too; no value is checked or
    // clamped here.
    for (const Serve_t &serve : step.serves)
        out.serves << actionimage::Serve{serve.Id, serve.Value, serve.enabled};
    return out;
}

QList<actionimage::Page> ActionWriter::imagePages(const QList<ActionPage_t> &pages)
{
    QList<actionimage::Page> out;
    // Next, exit, repeat and rate go over as stored, even when out of range; the cuts that encode
    // returns tell what was changed.
    for (const ActionPage_t &page : pages) {
        actionimage::Page p;
        p.name = page.name;
        p.next = page.nextpage;
        p.exit = page.exitpage;
        p.repeat = page.repeattimes;
        p.rate = page.rate;
        for (const ActionStep_t &step : page.steps)
            p.steps << imageStep(step);
        out << p;
    }
    return out;
}

void ActionWriter::fillStepRecord(const ActionStep_t &step, char *record)
{
    actionimage::fillStepRecord(imageStep(step), record);
}

QByteArray ActionWriter::stepRecord(const ActionStep_t &step)
{
    return actionimage::stepRecord(imageStep(step));
}

QByteArray ActionWriter::build()
{
    // Emptied first, so report() speaks of the latest build and does not grow from one build to
    // the next.
    m_report.clear();
    // One copy of the list serves both encode and describe, which keeps the page indexes in the
    // cuts matching; without a model it is empty.
    const QList<ActionPage_t> pages = m_model ? m_model->pages : QList<ActionPage_t>();
    const actionimage::Encoded encoded = actionimage::encode(imagePages(pages));
    for (const actionimage::Cut &cut : encoded.cuts)
        m_report << describe(cut, pages);
    return encoded.image + actionimage::trailer();
}

} // namespace actions
