# The program's assets: the fonts (TrueType, made from the Debian font packages at build time), their
# licence texts and the brand icon, compiled into one Qt resource linked into pilta_cikti.
#
# Qt's PDF writer embeds TrueType outlines as CID TrueType fonts; the packaged OpenType/CFF files
# would not be embedded, so fontforge converts them once per build folder (truetype_yap.py).

find_program(PILTA_FONTFORGE fontforge REQUIRED)

set(PILTA_INTER_KLASORU /usr/share/fonts/opentype/inter CACHE PATH "Folder of the Inter OpenType files")
set(PILTA_HEROS_KLASORU /usr/share/texmf/fonts/opentype/public/tex-gyre CACHE PATH
    "Folder of the TeX Gyre Heros OpenType files")
set(PILTA_INTER_LISANSI /usr/share/doc/fonts-inter/copyright CACHE FILEPATH "Licence text of Inter")
set(PILTA_HEROS_LISANSI /usr/share/texmf/doc/fonts/tex-gyre/GUST-FONT-LICENSE.txt CACHE FILEPATH
    "Licence text of TeX Gyre Heros")

# Folder of the generated assets; other targets (installers) may copy it as it is.
set(PILTA_VARLIK_KLASORU ${CMAKE_CURRENT_BINARY_DIR}/assets CACHE INTERNAL "")

set(_varlik_fontlari)
foreach(cift "Inter-Regular|${PILTA_INTER_KLASORU}/Inter-Regular.otf|Pilta Inter|Regular"
             "Inter-Bold|${PILTA_INTER_KLASORU}/Inter-Bold.otf|Pilta Inter|Bold"
             "Heros-Bold|${PILTA_HEROS_KLASORU}/texgyreheros-bold.otf|Pilta Heros|Bold")
  string(REPLACE "|" ";" cift "${cift}")
  list(GET cift 0 ad)
  list(GET cift 1 kaynak)
  list(GET cift 2 aile)
  list(GET cift 3 stil)
  set(hedef ${PILTA_VARLIK_KLASORU}/fonts/${ad}.ttf)
  add_custom_command(
    OUTPUT ${hedef}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PILTA_VARLIK_KLASORU}/fonts
    COMMAND ${PILTA_FONTFORGE} -quiet -lang=py -script ${CMAKE_CURRENT_SOURCE_DIR}/assets/fonts/truetype_yap.py
            ${kaynak} ${hedef} ${aile} ${stil}
    DEPENDS ${kaynak} ${CMAKE_CURRENT_SOURCE_DIR}/assets/fonts/truetype_yap.py
    COMMENT "TrueType yazı tipi: ${ad}.ttf"
    VERBATIM)
  list(APPEND _varlik_fontlari ${hedef})
endforeach()

set(_varlik_lisanslari ${PILTA_VARLIK_KLASORU}/fonts/Inter-LICENSE.txt
                       ${PILTA_VARLIK_KLASORU}/fonts/Heros-LICENSE.txt)
add_custom_command(
  OUTPUT ${_varlik_lisanslari}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PILTA_VARLIK_KLASORU}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${PILTA_INTER_LISANSI} ${PILTA_VARLIK_KLASORU}/fonts/Inter-LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PILTA_HEROS_LISANSI} ${PILTA_VARLIK_KLASORU}/fonts/Heros-LICENSE.txt
  DEPENDS ${PILTA_INTER_LISANSI} ${PILTA_HEROS_LISANSI}
  VERBATIM)

set(_varlik_ikonu ${PILTA_VARLIK_KLASORU}/marka/pilta-ikon.png)
add_custom_command(
  OUTPUT ${_varlik_ikonu}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/assets/marka/pilta-ikon.png ${_varlik_ikonu}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/marka/pilta-ikon.png
  VERBATIM)

# The resource file lists the generated files under their asset paths (":/assets/fonts/...").
set(_varlik_qrc ${CMAKE_CURRENT_BINARY_DIR}/pilta_varliklar.qrc)
set(_qrc_icerik "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n")
foreach(dosya ${_varlik_fontlari} ${_varlik_lisanslari} ${_varlik_ikonu})
  file(RELATIVE_PATH goreli ${CMAKE_CURRENT_BINARY_DIR} ${dosya})
  string(APPEND _qrc_icerik "  <file alias=\"${goreli}\">${dosya}</file>\n")
endforeach()
string(APPEND _qrc_icerik "</qresource></RCC>\n")
file(CONFIGURE OUTPUT ${_varlik_qrc} CONTENT "${_qrc_icerik}")

set(_varlik_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_pilta_varliklar.cpp)
add_custom_command(
  OUTPUT ${_varlik_cpp}
  COMMAND Qt6::rcc --name pilta_varliklar --output ${_varlik_cpp} ${_varlik_qrc}
  DEPENDS ${_varlik_qrc} ${_varlik_fontlari} ${_varlik_lisanslari} ${_varlik_ikonu}
  COMMENT "Qt kaynağı: pilta_varliklar"
  VERBATIM)
set_source_files_properties(${_varlik_cpp} PROPERTIES GENERATED ON SKIP_AUTOMOC ON SKIP_AUTOUIC ON
                            COMPILE_OPTIONS -w)
# Compiled into pilta_cikti; varliklar.cpp calls Q_INIT_RESOURCE, which keeps the object in every
# executable that uses the assets.
target_sources(pilta_cikti PRIVATE ${_varlik_cpp})

# Benchmarks of the output documents and of the editing state (they need Qt, so they live beside
# the application rather than in the engine's pilta_bench). scripts/bench runs them all.
if(PILTA_BENCH AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/cikti_bench.cpp)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(pilta_cikti_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/cikti_bench.cpp)
    target_link_libraries(pilta_cikti_bench PRIVATE pilta_ayarlari pilta_ekranlar benchmark::benchmark)
    # The editing state: one change and its save on the interface thread, memory of the undo steps.
    add_executable(pilta_durum_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/durum_bench.cpp
                                     ${PROJECT_SOURCE_DIR}/pilta_motor/bench/buyuk_isletme.cpp)
    target_include_directories(pilta_durum_bench PRIVATE ${PROJECT_SOURCE_DIR}/pilta_motor/bench)
    target_link_libraries(pilta_durum_bench PRIVATE pilta_ayarlari pilta_ekranlar benchmark::benchmark)
  endif()
  # The schedule page on a 300-person month (Qt's QBENCHMARK: month computation, rebuild after a
  # change, painting the grid); it shares the page fixtures of the tests.
  add_executable(pilta_cizelge_olcum ${CMAKE_CURRENT_SOURCE_DIR}/bench/cizelge_olcum.cpp)
  target_include_directories(pilta_cizelge_olcum PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(pilta_cizelge_olcum PRIVATE pilta_ayarlari pilta_ekranlar Qt6::Test)
  # The longest interface-thread wait during the work handed to workers (a heartbeat timer):
  # per-person PDFs, fixing problems, opening a 1000-person month and one edit on it.
  add_executable(pilta_kalp_atisi_olcum ${CMAKE_CURRENT_SOURCE_DIR}/bench/kalp_atisi_olcum.cpp
                                        ${PROJECT_SOURCE_DIR}/pilta_motor/bench/buyuk_isletme.cpp)
  target_include_directories(pilta_kalp_atisi_olcum PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
                                                            ${PROJECT_SOURCE_DIR}/pilta_motor/bench)
  target_link_libraries(pilta_kalp_atisi_olcum PRIVATE pilta_ayarlari pilta_ekranlar Qt6::Test)
endif()
