#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/common/MessageBoxes.h"

namespace ambrel::test {

// Records every box the window shows, in order, instead of blocking on it.
class RecordingBoxes final : public MessageBoxes {
public:
    enum class Kind { Prompt, Plain, Error, Question };
    struct Box {
        Kind kind;
        QString text;  // as the box shows it (the error box with its full stop)
    };

    void prompt(const QString& text) override { m_boxes.push_back({Kind::Prompt, text}); }
    void plain(const QString& text) override { m_boxes.push_back({Kind::Plain, text}); }
    void error(const QString& text) override {
        m_boxes.push_back({Kind::Error, errorBoxText(text)});
    }

    // A question is answered as set (No unless told otherwise).
    bool question(const QString& text) override {
        m_boxes.push_back({Kind::Question, text});
        return m_answerYes;
    }
    void answerQuestionsWith(bool yes) { m_answerYes = yes; }

    const std::vector<Box>& boxes() const { return m_boxes; }
    std::size_t count() const { return m_boxes.size(); }
    QStringList texts() const {
        QStringList texts;
        for (const Box& box : m_boxes) texts << box.text;
        return texts;
    }
    bool shown(Kind kind, const QString& text) const {
        for (const Box& box : m_boxes)
            if (box.kind == kind && box.text == text) return true;
        return false;
    }
    void clear() { m_boxes.clear(); }

private:
    std::vector<Box> m_boxes;
    bool m_answerYes = false;
};

}  // namespace ambrel::test
