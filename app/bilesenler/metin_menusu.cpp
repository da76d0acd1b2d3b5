#include "bilesenler/metin_menusu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <algorithm>
#include <functional>
#include <utility>

namespace pilta {

namespace {

// The toolkit names its standard items only in some versions; the key of an unnamed item is
// found from its text, in the toolkit's words or in their translation.
QString menuAnahtari(const QAction* a) {
  if (!a->objectName().isEmpty()) return a->objectName();
  static const std::pair<const char*, const char*> kaynaklar[] = {
      {"edit-undo", "&Undo"},       {"edit-redo", "&Redo"},
      {"edit-cut", "Cu&t"},         {"edit-copy", "&Copy"},
      {"edit-paste", "&Paste"},     {"edit-delete", "Delete"},
      {"select-all", "Select All"}, {"link-copy", "Copy &Link Location"}};
  const QString yazi = a->text().section(QLatin1Char('\t'), 0, 0);
  for (const auto& [anahtar, kaynak] : kaynaklar) {
    if (yazi == QLatin1String(kaynak) || yazi == QCoreApplication::translate("QLineEdit", kaynak) ||
        yazi == QCoreApplication::translate("QWidgetTextControl", kaynak))
      return QLatin1String(anahtar);
  }
  return {};
}

// The program's own wording for the standard items, whatever translation the toolkit found.
QString menuYazisi(const QString& ad) {
  static const std::pair<const char*, const char*> yazilar[] = {
      {"edit-cut", "&Kes"},        {"edit-copy", "&Kopyala"},
      {"edit-paste", "Ya&pıştır"}, {"select-all", "&Tümünü seç"},
      {"edit-undo", "&Geri al"},   {"edit-redo", "&Yinele"},
      {"edit-delete", "&Sil"},     {"link-copy", "&Bağlantıyı kopyala"}};
  for (const auto& [anahtar, yazi] : yazilar) {
    if (ad == QLatin1String(anahtar)) return QString::fromUtf8(yazi);
  }
  return {};
}

// Cut, copy, paste, select all first; then the other items in their incoming groups, each group
// behind a separator. A select-all item is added when the field holds text and the menu has none.
void menuSirala(QMenu* menu, bool metinVar, const std::function<void()>& tumunuSec) {
  static const char* sira[] = {"edit-cut", "edit-copy", "edit-paste", "select-all"};
  const QList<QAction*> hepsi = menu->actions();
  for (QAction* a : hepsi) {
    if (a->isSeparator() || a->menu()) continue;
    a->setObjectName(menuAnahtari(a));
    const QString yazi = menuYazisi(a->objectName());
    if (yazi.isEmpty()) continue;
    const qsizetype sekme = a->text().indexOf(QLatin1Char('\t'));
    // Redo is Ctrl+Y throughout the program (the fields take it too, see metinMenusuKur), whatever
    // the platform's own key for it.
    if (a->objectName() == QLatin1String("edit-redo"))
      a->setText(yazi + QLatin1Char('\t') +
                 QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
    else
      a->setText(sekme >= 0 ? yazi + a->text().mid(sekme) : yazi);
  }
  QList<QAction*> once;
  for (const char* ad : sira) {
    for (QAction* a : hepsi) {
      if (a->objectName() == QLatin1String(ad)) once.append(a);
    }
  }
  const bool tumuVar = std::any_of(hepsi.begin(), hepsi.end(), [](QAction* a) {
    return a->objectName() == QLatin1String("select-all");
  });
  if (!tumuVar && metinVar) {
    auto* a = new QAction(menuYazisi(QStringLiteral("select-all")), menu);
    a->setObjectName(QStringLiteral("select-all"));
    QObject::connect(a, &QAction::triggered, menu, tumunuSec);
    once.append(a);
  }
  QList<QList<QAction*>> gruplar(1);
  for (QAction* a : hepsi) {
    if (a->isSeparator()) {
      if (!gruplar.last().isEmpty()) gruplar.append(QList<QAction*>());
    } else if (!once.contains(a)) {
      gruplar.last().append(a);
    }
  }
  for (QAction* a : hepsi) menu->removeAction(a);
  menu->addActions(once);
  for (const QList<QAction*>& grup : gruplar) {
    if (grup.isEmpty()) continue;
    if (!menu->actions().isEmpty()) menu->addSeparator();
    menu->addActions(grup);
  }
}

}  // namespace

QMenu* metinMenusu(QLineEdit* alan) {
  QMenu* menu = alan->createStandardContextMenu();
  menuSirala(menu, !alan->text().isEmpty(), [alan] { alan->selectAll(); });
  return menu;
}

QMenu* metinMenusu(QPlainTextEdit* alan, const QPoint& yer) {
  QMenu* menu = alan->createStandardContextMenu(yer);
  menuSirala(menu, !alan->document()->isEmpty(), [alan] { alan->selectAll(); });
  return menu;
}

void metinMenusuKur(QLineEdit* alan) {
  auto* yinele = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), alan, alan, &QLineEdit::redo);
  yinele->setContext(Qt::WidgetShortcut);
  alan->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(alan, &QWidget::customContextMenuRequested, alan, [alan](const QPoint& yer) {
    QMenu* menu = metinMenusu(alan);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(alan->mapToGlobal(yer));
  });
}

void metinMenusuKur(QPlainTextEdit* alan) {
  auto* yinele =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), alan, alan, &QPlainTextEdit::redo);
  yinele->setContext(Qt::WidgetShortcut);
  alan->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(alan, &QWidget::customContextMenuRequested, alan, [alan](const QPoint& yer) {
    QMenu* menu = metinMenusu(alan, yer);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(alan->viewport()->mapToGlobal(yer));
  });
}

}  // namespace pilta
