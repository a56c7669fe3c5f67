#pragma once
// Answers the key prompts an open shows, as the user does: types each scripted key into the
// password field and presses "Открыть", or presses "Отмена" for an empty entry. Records what
// every prompt said. A prompt beyond the script is cancelled and fails the test.
#include "storage/keyprompt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

class KeyPrompts {
  public:
    explicit KeyPrompts(QWidget* owner) : owner_(owner) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }

    std::deque<std::optional<QString>> keys;
    QStringList texts; // the explanation of each prompt shown
    QStringList notes; // its note (empty when none was shown)

  private:
    void answer() {
        auto* prompt = owner_->findChild<KeyPrompt*>();
        if (!prompt || !prompt->isVisible())
            return;
        texts << prompt->Text->text();
        notes << (prompt->Note->isVisible() ? prompt->Note->text() : QString());
        EXPECT_EQ(prompt->Edit->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(prompt->Edit->text().isEmpty()) << "no key left in the field";
        if (keys.empty())
            ADD_FAILURE() << "unexpected key prompt: " << texts.back().toStdString();
        const std::optional<QString> key = keys.empty() ? std::nullopt : keys.front();
        if (!keys.empty())
            keys.pop_front();
        if (!key) {
            QTest::mouseClick(prompt->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        // Typed character by character (QTest's key clicks take ASCII only).
        for (const QChar c : *key) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(prompt->Edit, &press);
        }
        QTest::keyClick(prompt->Edit, Qt::Key_Return);
    }

    QWidget* owner_;
    QTimer timer_;
};
