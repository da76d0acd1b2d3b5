#pragma once
// The page shown for a section whose screen is not part of this build yet.
#include <QString>
#include <QWidget>

namespace pilta {

QWidget* yerTutucuSayfa(const QString& baslik, const QString& simgeAdi, QWidget* ebeveyn = nullptr);

}  // namespace pilta
