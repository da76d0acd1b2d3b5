#pragma once
// "İşletme bilgileri": the name and kind of the open business.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "isletme.h"

class QWidget;

namespace pilta {

class IsletmeDurumu;

// The business info window: the new name (trimmed) and kind, or absent when cancelled.
// Replaceable so that tests answer it.
std::optional<std::pair<std::string, IsletmeTuru>> varsayilanIsletmeBilgileriSor(
    QWidget* baglam, const Isletme& isletme);
// Asks with isletmeBilgileriSor and applies a real change in one step, with the change notice.
void isletmeBilgileriPenceresi(QWidget* baglam, IsletmeDurumu& durum);
// The information box of the business info window for the chosen kind against the stored
// business; empty when none applies.
QString isletmeTuruUyarisi(IsletmeTuru secilen, const Isletme& isletme);

}  // namespace pilta
