# The layer check against a copy of the program's sources with one bad include at a time: every
# case must stop the check with its own message, and the untouched copy must pass.
# Run with KAYNAK = the source root, GECICI = a scratch folder, QT_KOK = the Qt include folder.
cmake_minimum_required(VERSION 3.25)

set(kopya "${GECICI}/agac")
file(REMOVE_RECURSE "${GECICI}")
file(COPY "${KAYNAK}/app" DESTINATION "${kopya}" FILES_MATCHING PATTERN "*.cpp" PATTERN "*.h")
file(COPY "${KAYNAK}/pilta_motor/src" DESTINATION "${kopya}/pilta_motor"
     FILES_MATCHING PATTERN "*.cpp" PATTERN "*.h")

function(denetle sonuc cikti)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DKOK=${kopya} -DQT_KOK=${QT_KOK}
            -P "${KAYNAK}/cmake/katman_denetimi.cmake"
    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${sonuc} ${rc} PARENT_SCOPE)
  set(${cikti} "${o}${e}" PARENT_SCOPE)
endfunction()

denetle(rc metin)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the untouched copy fails the check:\n${metin}")
endif()

# file | line added to it | the message that must appear
set(durumlar
  "app/cikti/excel.cpp|#include \"../veri/depo.h\"|app/cikti/excel.cpp: \"../veri/depo.h\" (veri) is above the cikti layer"
  "app/cikti/excel.cpp|#include <veri/depo.h>|app/cikti/excel.cpp: <veri/depo.h> (veri) is above the cikti layer"
  "app/cikti/excel.h|  #  include \"veri/depo.h\"  // spaced|app/cikti/excel.h: \"veri/depo.h\" (veri) is above the cikti layer"
  "app/veri/yeni/alt/arac.h|#include \"bilesenler/pencere.h\"|app/veri/yeni/alt/arac.h: \"bilesenler/pencere.h\" (bilesenler) is above the veri layer"
  "app/veri/yeni/arac.cpp|#include <QWidget>|app/veri/yeni/arac.cpp: <QWidget> (Qt Widgets) is not linked by the veri layer"
  "app/veri/yeni/arac.cpp|#include <QtWidgets/QLabel>|app/veri/yeni/arac.cpp: <QtWidgets/QLabel> (Qt Widgets) is not linked by the veri layer"
  "app/bilesenler/pencere.cpp|#include \"../ekranlar/ana/ana_ekran.h\"|app/bilesenler/pencere.cpp: \"../ekranlar/ana/ana_ekran.h\" (ekranlar) is above the bilesenler layer"
  "app/tema.h|#include \"main.h\"|app/tema.h: \"main.h\" (ekranlar) is above the bilesenler layer"
  "pilta_motor/src/zaman.h|#include <QString>|pilta_motor/src/zaman.h: <QString> (Qt Core) is not linked by the motor layer"
  "pilta_motor/src/zaman.cpp|#include \"../../app/veri/depo.h\"|pilta_motor/src/zaman.cpp: \"../../app/veri/depo.h\" (veri) is above the motor layer"
  "app/veri/depo.cpp|#include \"../tests/kancalar.h\"|app/veri/depo.cpp: \"../tests/kancalar.h\" reaches app/tests/kancalar.h, which belongs to no layer")

set(hatalar "")
foreach(durum ${durumlar})
  string(REPLACE "|" ";" parcalar "${durum}")
  list(GET parcalar 0 dosya)
  list(GET parcalar 1 satir)
  list(GET parcalar 2 beklenen)
  set(yol "${kopya}/${dosya}")
  set(onceki "")
  set(vardi OFF)
  if(EXISTS "${yol}")
    file(READ "${yol}" onceki)
    set(vardi ON)
  endif()
  file(WRITE "${yol}" "${onceki}\n${satir}\n")
  denetle(rc metin)
  if(vardi)
    file(WRITE "${yol}" "${onceki}")
  else()
    file(REMOVE "${yol}")
  endif()
  if(rc EQUAL 0)
    string(APPEND hatalar "${dosya} with '${satir}': the check passed\n")
  else()
    string(FIND "${metin}" "${beklenen}" yer)
    if(yer LESS 0)
      string(APPEND hatalar "${dosya} with '${satir}': no '${beklenen}' in:\n${metin}\n")
    endif()
  endif()
endforeach()

if(hatalar)
  message(FATAL_ERROR "${hatalar}")
endif()
