/*
 * Runs the step palette: a click on a category button measures that category's names, widens the
 * panel and lays out an icon and a name per step, and a second click closes it again. A press on a
 * draggable icon collapses the panel and runs a blocking drag that carries the entry's payload; a
 * drag that nothing accepts opens the panel again. OnProgramMouse switches between these states
 * and the bin by numbered modes. The icon map points into the shared type tables, and the column
 * widths stored by the measuring decide where the icons go.
 */
#include "flow/canvas/TQBlockWidget.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqlabel.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/SmallLabelFont.h"

#include <QDataStream>
#include <QDrag>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QWheelEvent>

#include <cmath>

namespace flow {

namespace {

// Caps the steps shown at once, as each takes one of these labels, which are made once and reused
// for every category.
constexpr int kNameLabelCount = 36;
constexpr int kClosedWidth = 180;
// Shared by all panels of the process; -1 matches no mode, so the next call is acted on.
int lastMode = -1;

} // namespace

TQBlockWidget::TQBlockWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Comes first because the category loop below walks the table this fills. Icons later keep
    // pointers to its entries, so filling the tables again while icons are shown would leave those
    // dangling.
    buildModuleTypeTables();
    setAutoFillBackground(true);
    setPanelBackground(false);
    for (const PaletteCategory &category : kPaletteCategories) {
        auto *label = new tqlabel(category.name, this);
        label->setGeometry(6, 10 + 80 * category.index, 158, 60);
        label->setPicture(category.normalPicture);
        label->setCategory(category.index);
        m_categoryLabels.append(label);
    }
    for (int i = 0; i < kNameLabelCount; ++i) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->hide();
        label->setFont(smallLabelFont());
        m_nameLabels.append(label);
    }
    m_binLabel = new QLabel(this);
    const QPixmap bin(QStringLiteral(":/close.png"));
    m_binLabel->setPixmap(bin);
    m_binLabel->setGeometry((width() - bin.width()) / 2, (height() - bin.height()) / 2,
                            bin.width(), bin.height());
    m_binLabel->hide();
}

QByteArray TQBlockWidget::payload(const ModuleTypeEntry &entry)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A reader has to take the fields in this order and the id as a 32-bit integer.
    stream << entry.iconPath << entry.picturePath << entry.name << qint32(entry.typeId);
    return bytes;
}

void TQBlockWidget::setBrush(const QString &picture)
{
    // The panel is collapsed after every edit on the canvas: a background that is already the
    // one asked for, at this size, stays. A smooth rescale of the picture costs more than the
    // rest of the edit; a picture once scaled to a size is kept.
    m_background = picture;
    // A panel not on screen yet is sized again before it shows: it is painted at the size it
    // has then.
    if (!isVisible()) {
        // An invalid size equals no real one, so the next call on a visible panel sets the
        // background even for the same picture.
        m_backgroundSize = QSize();
        return;
    }
    if (picture == m_shownBackground && size() == m_backgroundSize)
        return;
    m_shownBackground = picture;
    m_backgroundSize = size();
    const QString key = QStringLiteral("nerivo-panel:%1:%2x%3").arg(picture).arg(width()).arg(height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = QPixmap(picture).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(scaled));
    setPalette(p);
}

void TQBlockWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The panel already counts as visible here, so a picture only noted while it was hidden is now
    // scaled and set.
    setBrush(m_background);
}

void TQBlockWidget::setPanelBackground(bool open)
{
    setBrush(open ? QStringLiteral(":/zuocetanchubg.png") : QStringLiteral(":/zuocebg.png"));
}

void TQBlockWidget::clearStepIcons()
{
    for (QLabel *icon : m_stepIcons.keys()) {
        // With this attribute close() defers the deletion to the event loop; mousePressEvent still
        // uses its icon after a collapse has cleared it here.
        icon->setAttribute(Qt::WA_DeleteOnClose);
        icon->close();
    }
    m_stepIcons.clear();
}

int TQBlockWidget::expandedWidth(const QFont &font)
{
    // Besides returning the panel's width, this stores the column widths that showCategorySteps
    // reads, so it has to run first, with m_currentCategory already set.
    m_column0Width = 0;
    m_column1Width = 0;
    int n = 0;
    const QFontMetrics metrics(font);
    for (const ModuleTypeEntry &entry : kModuleTypes) {
        if (entry.category != m_currentCategory)
            continue;
        int &column = n % 2 ? m_column1Width : m_column0Width;
        column = qMax(column, metrics.horizontalAdvance(entry.name));
        ++n;
    }
    if (m_currentCategory == 3) {
        const QList<supermodule *> &roots = programModel().programRoots;
        // Starts at 1 to skip the main step; n runs on from the registry entries, so sub-programs
        // fill the same two columns after them.
        for (int i = 1; i < roots.size() && n < kNameLabelCount; ++i, ++n) {
            int &column = n % 2 ? m_column1Width : m_column0Width;
            column = qMax(column, QFontMetrics(m_nameLabels.at(n)->font()).horizontalAdvance(roots.at(i)->name));
        }
    }
    // Names of at most 60 and 80 pixels give 60 + 80 + 248 = 388.
    return m_column0Width + m_column1Width + 248;
}

void TQBlockWidget::showCategorySteps()
{
    clearStepIcons();
    for (QLabel *label : m_nameLabels)
        label->hide();
    const int w0 = m_column0Width, w1 = m_column1Width;
    int n = 0;
    auto placeName = [&](int x, int y, const QString &name) {
        QLabel *label = m_nameLabels.at(n);
        const QFontMetrics metrics(label->font());
        const int w = metrics.horizontalAdvance(name);
        label->setText(name);
        // Centres the name under the 40-wide icon: a 100-wide name starts 30 pixels left of it.
        label->setGeometry(x - (w - 40) / 2, y + 50, w, metrics.height());
        label->show();
    };
    auto makeIcon = [&](int x, int y, const QString &picture) {
        auto *icon = new QLabel(this);
        icon->setGeometry(x, y, 40, 40);
        icon->setPixmap(QPixmap(picture));
        icon->setAttribute(Qt::WA_DeleteOnClose);
        icon->show();
        return icon;
    };
    for (ModuleTypeEntry &entry : kModuleTypes) {
        if (entry.category != m_currentCategory || n >= kNameLabelCount)
            continue;
        // Even n goes left, odd n right. With column widths 60 and 80 the left icons stand at (60
        // - 40) / 2 + 192 = 202 and the right ones 70 + 30 further, at 302.
        const int x = ((w0 + w1) / 2 + 30) * (n % 2) + (w0 - 40) / 2 + 192;
        // Two steps share a row of 80 pixels: n = 5 is in row 2, at y = 170.
        const int y = (n / 2) * 80 + 10;
        m_stepIcons.insert(makeIcon(x, y, entry.iconPath), &entry);
        placeName(x, y, entry.name);
        ++n;
    }
    if (m_currentCategory == 3) {
        const QList<supermodule *> &roots = programModel().programRoots;
        for (int i = 1; i < roots.size() && n < kNameLabelCount; ++i, ++n) {
            supermodule *root = roots.at(i);
            const int x = ((w1 - 40) / 2 + 70) * (n % 2) + (w0 - 40) / 2 + 192;
            const int y = (n / 2) * 80 + 10;
            QLabel *icon = makeIcon(x, y, root->iconPath);
            for (ModuleTypeEntry &slot : kSubProgramTypes) {
                if (slot.typeId == root->typeId) {
                    // The slot takes the sub-program's current name, so a drag's payload carries
                    // it. A root that matches no slot still shows an icon, but one without an
                    // entry, which neither drags nor clicks.
                    slot.name = root->name;
                    m_stepIcons.insert(icon, &slot);
                    break;
                }
            }
            placeName(x, y, root->name);
        }
    }
}

void TQBlockWidget::markSelected(tqlabel *label, bool selected)
{
    // The label's category number serves as a list position, so the table has to stand in index
    // order.
    const PaletteCategory &category = kPaletteCategories.at(label->category());
    label->setSelected(selected);
    label->setPicture(selected ? category.selectedPicture : category.normalPicture);
    label->resize(selected ? 170 : 158, label->height());
    label->update();
}

void TQBlockWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    auto *icon = qobject_cast<QLabel *>(childAt(event->pos()));
    // Name labels and the bin are QLabels too; they are not keys of the map and so give no entry.
    ModuleTypeEntry *entry = icon ? m_stepIcons.value(icon, nullptr) : nullptr;
    if (!entry || !entry->draggable)
        return;
    const QPixmap kept = icon->pixmap() ? *icon->pixmap() : QPixmap();
    auto *data = new QMimeData;
    data->setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(*entry));
    // Mode 0 collapses the panel before the drag starts. The entry lives in the type tables, not
    // in the icon, so it stays usable below.
    OnProgramMouse(0);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap picture(entry->picturePath);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, 0));
    QPixmap grey = kept;
    {
        QPainter painter(&grey);
        painter.fillRect(grey.rect(), QColor(127, 127, 127, 127));
    }
    icon->setPixmap(grey);
    CommonHelper::instance()->setDragInProgress(true);
    // exec blocks until the drop. An ignored drag reopens the category through mode 5; an accepted
    // one leaves the panel collapsed.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction) == Qt::IgnoreAction)
        OnProgramMouse(5);
    CommonHelper::instance()->setDragInProgress(false);
    icon->setPixmap(kept);
}

void TQBlockWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void TQBlockWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release at the exact pixel of the press counts as a click.
    if (event->pos() != m_pressPos) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    QWidget *child = childAt(event->pos());
    if (auto *button = qobject_cast<tqlabel *>(child)) {
        const int c = button->category();
        const int old = m_currentCategory;
        // The open category's own button closes the panel; when the panel is closed, the same
        // button takes the other branch and opens it again.
        if (c == old && m_expanded) {
            clearStepIcons();
            m_currentCategory = c;
            resize(kClosedWidth, height());
            markSelected(button, false);
            m_expanded = false;
            m_selectedCategoryLabel = nullptr;
            for (QLabel *label : m_nameLabels)
                label->hide();
            setPanelBackground(false);
        } else {
            m_currentCategory = c;
            m_expanded = true;
            // The order matters: measuring needs the new category, placing needs the measured
            // widths, and the background further down is scaled to the size set here.
            resize(expandedWidth(smallLabelFont()), height());
            showCategorySteps();
            if (c != old)
                markSelected(m_categoryLabels.at(old), false);
            markSelected(button, true);
            m_selectedCategoryLabel = button;
            setPanelBackground(true);
        }
        return;
    }
    auto *icon = qobject_cast<QLabel *>(child);
    if (ModuleTypeEntry *entry = icon ? m_stepIcons.value(icon, nullptr) : nullptr) {
        if (entry->typeId == kNewSubProgramTypeId) {
            emit NewProgramSignal();
            // Laid out again so that a sub-program added during the signal gets its icon; the
            // widths stay as last measured.
            showCategorySteps();
        } else if (entry->typeId == kTaskHeadTypeId) {
            emit NewTaskSignal();
        }
    }
}

void TQBlockWidget::wheelEvent(QWheelEvent *event)
{
    // The angle comes in eighths of a degree, so a usual notch of 120 moves the icons 15 pixels.
    const int s = int(std::lround(event->angleDelta().y() / 8.0));
    bool allowed = false;
    for (QLabel *label : m_nameLabels) {
        const QRect g = label->geometry();
        // Scrolling is allowed, in either direction, while a shown name reaches past the bottom or
        // any name, even a hidden one, lies above the top. Hidden names move along with the rest.
        if ((label->isVisible() && (g.y() + g.height() > height() || g.y() < 0))
            || (!label->isVisible() && g.y() < 0)) {
            allowed = true;
            break;
        }
    }
    if (allowed) {
        for (QLabel *label : m_nameLabels)
            label->move(label->pos() + QPoint(0, s));
        for (QLabel *icon : m_stepIcons.keys())
            icon->move(icon->pos() + QPoint(0, s));
    }
    event->accept();
}

void TQBlockWidget::OnProgramMouse(int mode)
{
    // A repeated mode is dropped, so a stream of equal signals during a drag does not rebuild the
    // panel each time.
    if (mode == lastMode)
        return;
    lastMode = mode;
    switch (mode) {
    case 0:
        collapse();
        break;
    case 1:
        setBrush(QStringLiteral(":/shanchu bg.png"));
        m_binLabel->setPixmap(QPixmap(QStringLiteral(":/close.png")));
        m_binLabel->move((width() - m_binLabel->width()) / 2, (height() - m_binLabel->height()) / 2);
        m_binLabel->show();
        for (tqlabel *label : m_categoryLabels)
            label->hide();
        break;
    case 2:
        m_binLabel->hide();
        collapse();
        // Forgets the mode, so the next signal acts whatever it is.
        lastMode = -1;
        break;
    case 4:
        // Changes only the picture; showing and placing the bin is left to mode 1.
        m_binLabel->setPixmap(QPixmap(QStringLiteral(":/open.png")));
        break;
    case 5:
        m_binLabel->hide();
        m_expanded = true;
        resize(expandedWidth(smallLabelFont()), height());
        showCategorySteps();
        if (m_selectedCategoryLabel)
            markSelected(m_selectedCategoryLabel, true);
        break;
    default:
        break;
    }
}

void TQBlockWidget::collapse()
{
    clearStepIcons();
    resize(kClosedWidth, height());
    // The button loses its highlight but stays remembered, which lets mode 5 mark it again.
    if (m_selectedCategoryLabel)
        markSelected(m_selectedCategoryLabel, false);
    m_expanded = false;
    setPanelBackground(false);
    m_binLabel->hide();
    for (tqlabel *label : m_categoryLabels)
        label->show();
    for (QLabel *label : m_nameLabels)
        label->hide();
}

} // namespace flow
