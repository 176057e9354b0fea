// The screenshot tool: every tools/shots_*.cpp registers the windows it pictures.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// A shot brings one window into the state to picture and returns it (shown); the tool saves it
// as docs/screenshots/<name>.png, title bar excluded, and then runs the optional cleanup.
struct Shot
{
    QString name;
    std::function<QWidget *()> prepare;
    std::function<void()> cleanup;
};

struct ShotRegistrar
{
    ShotRegistrar(int order, Shot shot);
};
