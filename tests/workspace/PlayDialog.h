#pragma once
// Plays the user on a canvas dialog in place of its modal loop, for as long as it lives: each
// run hands the dialog to play, which fills it in, presses its buttons and gives back the
// dialog's result.

#include "workspace/DialogRunner.h"

#include <QtGlobal>
#include <functional>

template <class Dialog> class PlayDialog : public DialogRunner<Dialog>
{
public:
    explicit PlayDialog(std::function<int(Dialog &)> user = {})
        : play(std::move(user)), m_previous(DialogRunner<Dialog>::install(this))
    {
    }
    ~PlayDialog() override { DialogRunner<Dialog>::install(m_previous); }
    PlayDialog(const PlayDialog &) = delete;
    PlayDialog &operator=(const PlayDialog &) = delete;

    int run(Dialog &dialog) override
    {
        if (!play)
            qFatal("a dialog ran before the test said how to play it");
        return play(dialog);
    }

    std::function<int(Dialog &)> play;

private:
    DialogRunner<Dialog> *m_previous;
};
