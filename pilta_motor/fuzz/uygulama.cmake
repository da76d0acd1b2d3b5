# libFuzzer targets over the application's readers (need the Qt layers, so PILTA_ARAYUZ=ON): the
# settings file and the update server's answer. Included after app/ from the top level.
foreach(hedef ayarlar guncelleme)
  add_executable(fuzz_${hedef} ${CMAKE_CURRENT_LIST_DIR}/${hedef}_fuzz.cpp)
  target_link_libraries(fuzz_${hedef} PRIVATE pilta_ayarlari pilta_veri)
  target_link_options(fuzz_${hedef} PRIVATE -fsanitize=fuzzer)
endforeach()
