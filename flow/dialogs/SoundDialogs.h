#pragma once
// The dialogs of the sound steps: a built-in clip by category and name, a number or variable
// to speak, and playing back or recording one of six slots. The clip tables live here.

#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/superdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <memory>

namespace flow {

class SpeakerDialog : public superdialog
{
    Q_OBJECT
public:
    explicit SpeakerDialog(int typeId);

    // Fills the category names and the sound names of each category once, translated.
    static void buildSoundTables();
    static const QStringList &soundCategories();
    static const QList<QStringList> &soundNames();
    // The clip the controller plays: the category's first clip plus the index, unchecked
    // against the category's size; 0 for a category other than 0 to 4.
    static int soundNumber(int category, int index);
    // The category and key for the piano, the sound's name otherwise; empty outside the tables.
    static QString soundName(int category, int index);

    void setParam(int type, int index);
    void getParam(int *type, int *index) const;

public slots:
    void OnOK() override;
    void onTypeCurrentIndexChanged(int index);

private:
    QComboBox *m_type;
    QComboBox *m_sound;
};

class talkDialog : public superdialog
{
    Q_OBJECT
public:
    explicit talkDialog(int typeId);
    void setParam(int number, bool bVar, int type, int index);
    void getParam(int *number, bool *bVar, int *type, int *index) const;

    QLineEdit *numberEdit() { return m_edit; }
    QCheckBox *variableBox() { return m_box; }

public slots:
    void OnOK() override;
    void OnVar();

private:
    void showValues();

    QLineEdit *m_edit;
    QCheckBox *m_box;
    int m_number = 0;
    bool m_bVar = false;
    int m_type = -1;
    int m_index = 0;
};

class recordDialog : public superdialog
{
    Q_OBJECT
public:
    explicit recordDialog(int typeId);
    // type 1 plays back, 2 records; channel is the slot position 0 to 5.
    void setParam(const int &type, const int &channel);
    void getParam(int *type, int *channel) const;

    QCheckBox *playBox() { return m_play; }
    QCheckBox *recordBox() { return m_record; }
    const QList<QCheckBox *> &portBoxes() const { return m_ports->boxes(); }

public slots:
    void OnOK() override;
    void ChangeType();

private:
    void showParam();

    QCheckBox *m_play;
    QCheckBox *m_record;
    QButtonGroup m_group;
    std::unique_ptr<PortBoxes> m_ports;
    int m_type = 1;
    int m_channel = 1;
};

} // namespace flow
