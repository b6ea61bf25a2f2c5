/*
 * Puts console output above a one-line input and turns what is typed there into lines for the
 * submit callback. RETURN goes through enter(), which records the line in the history before
 * handing it over. The event filter takes Tab, Up, Down and Escape before the line edit sees them
 * and sends them to completion, history or cancel. Completion works on the prompt last given to
 * showPrompt(), so that call has to come before the user types.
 */
#include "gui/VstlCommandDock.h"

#include "ap/VstlFrontEndServices.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace vstl_gui {

namespace {

constexpr int kOutputBlocks = 20000;

// The longest start all names share.
std::string commonStart(const std::vector<std::string>& names) {
    // Needs at least one name; complete() returns before calling this with none. LINE and LIST
    // give "LI".
    std::string start = names.front();
    for (const std::string& name : names) {
        std::size_t length = 0;
        while (length < start.size() && length < name.size() && start[length] == name[length])
            ++length;
        start.resize(length);
    }
    return start;
}

} // namespace

CommandDock::CommandDock(Submit submit, QWidget* parent)
    : QWidget(parent), submit_(std::move(submit)), output_(new QPlainTextEdit(this)),
      promptLabel_(new QLabel(this)), input_(new QLineEdit(this)) {
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    output_->setReadOnly(true);
    output_->setFont(fixed);
    output_->setMaximumBlockCount(kOutputBlocks);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    promptLabel_->setFont(fixed);
    input_->setFont(fixed);
    input_->installEventFilter(this);
    auto* line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(promptLabel_);
    line->addWidget(input_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(output_, 1);
    layout->addLayout(line);
    connect(input_, &QLineEdit::returnPressed, this, [this] { enter(); });
}

void CommandDock::appendOutput(std::string_view text) {
    // textCursor() returns a copy, so text can be added at the end without disturbing what the
    // user has selected in the output.
    QTextCursor cursor = output_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

void CommandDock::showPrompt(const std::string& prompt) {
    // The whole prompt is kept for complete(), though the label has room for one line.
    prompt_ = prompt;
    // The label shows the prompt's last line.
    std::string last =
        prompt.substr(prompt.rfind('\n') == std::string::npos ? 0 : prompt.rfind('\n') + 1);
    promptLabel_->setText(QString::fromStdString(last));
}

void CommandDock::echo(const std::string& line) {
    appendOutput(line);
}

void CommandDock::enter() {
    const std::string line = input_->text().toStdString();
    input_->clear();
    // An empty line or a repeat of the newest entry is still submitted but not recorded.
    if (!line.empty() && (history_.empty() || history_.back() != line))
        history_.push_back(line);
    // One past the last entry stands for the empty input line, so the next Up brings back the
    // newest entry.
    historyAt_ = static_cast<int>(history_.size());
    submit_(line);
}

// Completes the last word typed as the console does: command names at "Command:", and at other
// prompts the names or keywords the prompt asks for.
void CommandDock::complete() {
    const std::string line = input_->text().toStdString();
    const std::size_t wordStart =
        line.find_last_of(' ') == std::string::npos ? 0 : line.find_last_of(' ') + 1;
    const std::string typed = line.substr(wordStart);
    const std::vector<std::string> names = vestrelFrontEndServices().completions(prompt_, typed);
    if (names.empty())
        return;
    // With LINE and LIST to choose from, "LI" cannot grow any further, so both names are printed;
    // "L" can still become "LI" below.
    if (names.size() > 1 && commonStart(names).size() <= typed.size()) {
        std::string list = "\n";
        for (const std::string& name : names)
            list += name + "  ";
        appendOutput(list);
        return;
    }
    input_->setText(QString::fromStdString(names.size() == 1 ? names.front() : commonStart(names)));
}

void CommandDock::recall(int step) {
    if (history_.empty())
        return;
    // With three entries the position runs from 0 to 3: Up from 3 shows entry 2, and Down at 3
    // stays on the empty line.
    historyAt_ = std::clamp(historyAt_ + step, 0, static_cast<int>(history_.size()));
    input_->setText(historyAt_ < static_cast<int>(history_.size())
                        ? QString::fromStdString(history_[std::size_t(historyAt_)])
                        : QString());
}

bool CommandDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
        complete();
        // Reporting the key as handled keeps Qt from moving the focus on Tab.
        return true;
    case Qt::Key_Up:
        recall(-1);
        return true;
    case Qt::Key_Down:
        recall(1);
        return true;
    case Qt::Key_Escape:
        input_->clear();
        submit_("^C");
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace vstl_gui
