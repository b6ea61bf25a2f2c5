// The command-line dock: the host's output as on a console, the current prompt, and an input
// line with history (Up, Down) and completion (Tab) as on the console. RETURN hands the typed
// line to the host, Escape cancels ("^C").
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace vstl_gui {

class CommandDock : public QWidget {
public:
    using Submit = std::function<void(const std::string& line)>;

    CommandDock(Submit submit, QWidget* parent = nullptr);

    void appendOutput(std::string_view text);
    // The host waits at prompt (already in the output).
    void showPrompt(const std::string& prompt);
    // A reply the host got elsewhere (a click, a script line): written after the prompt.
    void echo(const std::string& line);
    QLineEdit* input() const { return input_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void complete();
    void recall(int step);

    Submit submit_;
    QPlainTextEdit* output_;
    QLabel* promptLabel_;
    QLineEdit* input_;
    std::vector<std::string> history_;
    int historyAt_ = 0;
    std::string prompt_;
};

} // namespace vstl_gui
