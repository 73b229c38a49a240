#pragma once
// A palette category button: a picture with the category's name in the category's colour.

#include <QLabel>

namespace flow {

class tqlabel : public QLabel
{
    Q_OBJECT
public:
    tqlabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setSelected(bool selected) { m_selected = selected; }
    void setCategory(int category) { m_category = category; }
    void setPicture(const QString &picture) { m_picture = picture; }
    bool isSelected() const { return m_selected; }
    int category() const { return m_category; }
    QString picture() const { return m_picture; }
    // Where and how the name is written, for the system's language.
    QFont textFont() const;
    int textX() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    int m_category = 0;
    bool m_selected = false;
};

} // namespace flow
