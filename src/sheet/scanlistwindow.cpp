/*
 * Shows the result of a QR code check as a coloured list with a summary, and passes the element
 * behind a clicked line to the callback given at construction. showLines() replaces the whole
 * content, then places, shows and raises the window. elements_ runs parallel to the rows of the
 * list, so the two must be cleared and filled together. Closing only hides the window, which lets
 * a later check reuse it.
 */
#include "sheet/scanlistwindow.h"

#include "sheet/core/toolplacement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr QSize kPreferredSize(460, 280);
}

ScanListWindow::ScanListWindow(QWidget* owner, std::function<void(QWidget*)> select)
    : QWidget(owner, Qt::Tool), select_(std::move(select)) {
    setObjectName(u"ScanListWindow"_s);
    resize(kPreferredSize);
    auto* col = new QVBoxLayout(this);
    Summary = new QLabel(this);
    Summary->setObjectName(u"LabelScanSummary"_s);
    Summary->setWordWrap(true);
    col->addWidget(Summary);
    Lines = new QListWidget(this);
    Lines->setObjectName(u"ListScanLines"_s);
    Lines->setWordWrap(true);
    Lines->setToolTip(
        QCoreApplication::translate("ScanListWindow", "Щелчок по строке выделяет QR код на листе"));
    col->addWidget(Lines, 1);
    Close = new QPushButton(QCoreApplication::translate("ScanListWindow", "Закрыть"), this);
    Close->setObjectName(u"ButtonScanClose"_s);
    col->addWidget(Close, 0, Qt::AlignRight);
    connect(Close, &QPushButton::clicked, this, &QWidget::hide);
    // Escape closes the list as it closes the auxiliary window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    connect(Lines, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = Lines->row(item);
        // A line may have no element behind it; clicking it then selects nothing.
        if (row >= 0 && size_t(row) < elements_.size() && elements_[size_t(row)])
            select_(elements_[size_t(row)]);
    });
}

void ScanListWindow::showLines(const QString& checked, const std::vector<ScanListLine>& lines,
                               const QString& note) {
    setWindowTitle(QCoreApplication::translate("ScanListWindow", "Проверка читаемости QR кодов: ") +
                   checked);
    Lines->clear();
    elements_.clear();
    for (const ScanListLine& line : lines) {
        // Giving the list as parent appends the item to it, so its row equals the index of the
        // element pushed below.
        auto* item = new QListWidgetItem(line.text, Lines);
        item->setForeground(line.readable ? QColor(0, 100, 0) : QColor(176, 0, 0));
        elements_.push_back(line.element);
    }
    const auto failing = std::count_if(lines.begin(), lines.end(),
                                       [](const ScanListLine& l) { return !l.readable; });
    // The empty case is tested first because it also has no failures and would otherwise be
    // reported as all codes readable.
    if (lines.empty())
        Summary->setText(
            QCoreApplication::translate("ScanListWindow", "На листе нет видимых QR кодов."));
    else if (failing == 0)
        Summary->setText(QCoreApplication::translate("ScanListWindow", "Все QR коды читаются (%1).")
                             .arg(lines.size()));
    else
        Summary->setText(
            QCoreApplication::translate("ScanListWindow", "Не читаются %1 из %2 QR кодов. %3")
                .arg(failing)
                .arg(lines.size())
                .arg(note)
                .trimmed());
    place();
    show();
    raise();
}

// Takes effect at the next showLines(), which calls place(); a list already open is not moved by
// this call.
void ScanListWindow::keepClearOf(QWidget* window) {
    clearOf_ = window;
}

// First shown at the lower left of the editor; later the user's place is kept. Either way the
// list never opens over the window it keeps clear of (the panel it reports on), whose margins
// and buttons the user still has to reach.
void ScanListWindow::place() {
    // Without an owner there is nothing to place the list against, so its position is left alone.
    if (!parentWidget())
        return;
    const QRect owner = parentWidget()->frameGeometry();
    QRect wanted = frameGeometry();
    if (!placed_) {
        // With the owner's left edge at 100 and its bottom at 849, the list starts at (120, 509):
        // 20 pixels in, and 849 - 280 - 60 down.
        wanted = QRect(QPoint(owner.left() + 20, owner.bottom() - kPreferredSize.height() - 60),
                       kPreferredSize);
        placed_ = true;
    }
    // A hidden or unset window gives an empty rectangle, meaning there is nothing to avoid.
    const QRect avoid = clearOf_ && clearOf_->isVisible() ? clearOf_->frameGeometry() : QRect();
    const QRect r = placeClearOf(owner, avoid, wanted, minimumSizeHint().width(), 8);
    const QMargins frame(x() - frameGeometry().x(), y() - frameGeometry().y(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    setGeometry(r.marginsRemoved(frame));
}
