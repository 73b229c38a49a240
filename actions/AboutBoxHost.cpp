/*
 * Holds one replaceable callback in a function-local static, built on first use, so either call
 * may come first.
 */
#include "actions/AboutBoxHost.h"

namespace actions {

namespace {
std::function<void()> &aboutBox()
{
    static std::function<void()> show;
    return show;
}
} // namespace

void installAboutBox(std::function<void()> show)
{
    aboutBox() = std::move(show);
}

void showAboutBox()
{
    if (aboutBox())
        aboutBox()();
}

} // namespace actions
