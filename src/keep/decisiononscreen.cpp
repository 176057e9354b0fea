/*
 * Holds one pointer to the installed screen and forwards record reads and loads to it, falling
 * back to a do-nothing screen so callers need no null test.
 */
#include "decisiononscreen.h"

namespace {

class NoDecisionScreen final : public DecisionScreen
{
public:
    QWidget *mainWindow() const override { return nullptr; }
    DecisionRecord record() const override { return {}; }
    void show(const DecisionRecord &) override { }
    void startFresh() override { }
    void startBlank() override { }
    // False here would make saveDecision stop before writing.
    bool checkRows() override { return true; }
    void showFile(const QString &, bool) override { }
};

DecisionScreen *g_decisionScreen = nullptr;

} // namespace

// Only the pointer is stored and nothing here deletes it, so the screen must outlive its
// installation.
void setDecisionScreen(DecisionScreen *screen) { g_decisionScreen = screen; }

DecisionScreen &decisionScreen()
{
    static NoDecisionScreen none;
    return g_decisionScreen ? *g_decisionScreen : none;
}

DecisionRecord currentDecisionRecord() { return decisionScreen().record(); }

void loadDecisionRecord(const DecisionRecord &record) { decisionScreen().show(record); }
