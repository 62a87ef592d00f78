#include "shell/windows/conversation_window.h"

void ConversationWindow::on_char(int character)
{
    // A key queued behind the closing one reaches the closed window too; only the
    // closing key hands over.
    const int was_closed = closed;
    TextWindow::on_char(character);
    if (!was_closed && closed)
        extra();
}

void ConversationWindow::close()
{
    LongTextWindow::close();
    closed = 1;
}

void ConversationWindow::first_page()
{
    closed = 0;
    refill();
    page_index = 0;
}

void ConversationWindow::extra()
{
    if (follow_up)
        follow_up->open_over(parent);
}

void QuestionTextWindow::update()
{
    if (closed) {
        // Acts once the follow-up has closed and this window is current again.
        close();
        return;
    }
    TextWindow::update();
    if (on_last_page() && page_revealed())
        extra();
}

void QuestionTextWindow::first_page()
{
    closed = 0;
    refill();
    page_index = 0;
}

void QuestionTextWindow::extra()
{
    if (!follow_up)
        return;
    follow_up->open_over(this);
    closed = 1;
}
