#pragma once
// The step palette on the left of the main window: eight category buttons that open a
// category's step icons in two columns, the drag of an icon onto the canvas, and the bin shown
// while a step is moved towards it.

#include <QList>
#include <QMap>
#include <QPoint>
#include <QWidget>

class QLabel;

namespace flow {

struct ModuleTypeEntry;
class tqlabel;

class TQBlockWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TQBlockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void collapse();
    bool isExpanded() const { return m_expanded; }
    int currentCategory() const { return m_currentCategory; }
    const QList<tqlabel *> &categoryLabels() const { return m_categoryLabels; }
    const QMap<QLabel *, ModuleTypeEntry *> &stepIcons() const { return m_stepIcons; }
    QLabel *binLabel() const { return m_binLabel; }
    QString backgroundPicture() const { return m_background; }
    int column0Width() const { return m_column0Width; }
    int column1Width() const { return m_column1Width; }
    // The drag payload of an entry, as the canvas scene reads it.
    static QByteArray payload(const ModuleTypeEntry &entry);

signals:
    void NewProgramSignal();
    void NewTaskSignal();

public slots:
    void OnProgramMouse(int mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setPanelBackground(bool open);
    void setBrush(const QString &picture);
    void clearStepIcons();
    int expandedWidth(const QFont &font);
    void showCategorySteps();
    void markSelected(tqlabel *label, bool selected);

    QMap<QLabel *, ModuleTypeEntry *> m_stepIcons;
    QList<tqlabel *> m_categoryLabels;
    bool m_expanded = false;
    int m_currentCategory = 0;
    tqlabel *m_selectedCategoryLabel = nullptr;
    QPoint m_pressPos;
    QList<QLabel *> m_nameLabels;
    QLabel *m_binLabel = nullptr;
    int m_column0Width = 0;
    int m_column1Width = 0;
    QString m_background;
    // The picture and size of the background set on the palette.
    QString m_shownBackground;
    QSize m_backgroundSize;
};

} // namespace flow
