# The layers of the program, one row each, from the bottom up. Read by app/CMakeLists.txt (sources
# and include roots of each layer library) and by cmake/katman_denetimi.cmake (the include check).
#
#   pilta_katman_satiri(NAME KLASOR <folders> DOSYA <loose files> ALT <layers right below> QT <modules>)
#
# Folders are taken with every sub-folder. A layer may include its own headers and those of every
# layer below it (ALT, followed down); QT lists the Qt modules it adds to those of the layers below.
macro(pilta_katman_satiri ad)
  cmake_parse_arguments(_ks "" "" "KLASOR;DOSYA;ALT;QT" ${ARGN})
  list(APPEND PILTA_KATMANLAR ${ad})
  set(PILTA_KATMAN_${ad}_KLASOR ${_ks_KLASOR})
  set(PILTA_KATMAN_${ad}_DOSYA ${_ks_DOSYA})
  set(PILTA_KATMAN_${ad}_ALT ${_ks_ALT})
  set(PILTA_KATMAN_${ad}_QT ${_ks_QT})
endmacro()

set(PILTA_KATMANLAR)
pilta_katman_satiri(motor KLASOR pilta_motor/src)
pilta_katman_satiri(veri KLASOR app/veri ALT motor QT Core Network Concurrent)
pilta_katman_satiri(cikti KLASOR app/cikti DOSYA app/varliklar.cpp app/varliklar.h ALT motor
  QT Core Gui)
pilta_katman_satiri(isler KLASOR app/isler ALT veri cikti QT Concurrent Gui)
pilta_katman_satiri(bilesenler KLASOR app/bilesenler DOSYA app/tema.cpp app/tema.h ALT isler
  QT Widgets)
pilta_katman_satiri(ekranlar KLASOR app/ekranlar
  DOSYA app/main.cpp app/main.h app/tek_kopya.cpp app/tek_kopya.h ALT bilesenler
  QT PrintSupport)

# The layers a layer may include: itself and everything below it.
function(pilta_katman_izinleri ad sonuc)
  set(izinli ${ad})
  set(sira ${PILTA_KATMAN_${ad}_ALT})
  while(sira)
    list(POP_FRONT sira alt)
    if(NOT alt IN_LIST izinli)
      list(APPEND izinli ${alt})
      list(APPEND sira ${PILTA_KATMAN_${alt}_ALT})
    endif()
  endwhile()
  set(${sonuc} ${izinli} PARENT_SCOPE)
endfunction()

# The Qt modules a layer may include: its own and those of every layer below it.
function(pilta_katman_qt_modulleri ad sonuc)
  pilta_katman_izinleri(${ad} izinli)
  set(moduller)
  foreach(k ${izinli})
    list(APPEND moduller ${PILTA_KATMAN_${k}_QT})
  endforeach()
  list(REMOVE_DUPLICATES moduller)
  set(${sonuc} ${moduller} PARENT_SCOPE)
endfunction()

# The source files of a layer (KOK: the source root), every sub-folder included.
function(pilta_katman_dosyalari kok ad sonuc)
  set(dosyalar)
  foreach(klasor ${PILTA_KATMAN_${ad}_KLASOR})
    file(GLOB_RECURSE bulunan "${kok}/${klasor}/*.cpp" "${kok}/${klasor}/*.h")
    list(APPEND dosyalar ${bulunan})
  endforeach()
  foreach(dosya ${PILTA_KATMAN_${ad}_DOSYA})
    if(EXISTS "${kok}/${dosya}")
      list(APPEND dosyalar "${kok}/${dosya}")
    endif()
  endforeach()
  set(${sonuc} ${dosyalar} PARENT_SCOPE)
endfunction()
