# pilta-cli liste on a tab-separated and a semicolon export, adding to a business with --ekle,
# and --help answered with the usage. Run by ctest: cmake -DCLI=... -DGECICI=... -P this file.
file(REMOVE_RECURSE "${GECICI}")
file(MAKE_DIRECTORY "${GECICI}")

function(calistir cikti_degiskeni girdi)
  execute_process(COMMAND "${CLI}" ${ARGN} INPUT_FILE "${girdi}" OUTPUT_VARIABLE cikti
                  ERROR_VARIABLE hata RESULT_VARIABLE sonuc)
  if(NOT sonuc EQUAL 0)
    message(FATAL_ERROR "pilta-cli ${ARGN}: çıkış ${sonuc}: ${hata}")
  endif()
  set(${cikti_degiskeni} "${cikti}" PARENT_SCOPE)
endfunction()

function(esit beklenen gercek)
  if(NOT "${beklenen}" STREQUAL "${gercek}")
    message(FATAL_ERROR "beklenen \"${beklenen}\", bulunan \"${gercek}\"")
  endif()
endfunction()

# Tab-separated, with a title line and a repeated header.
file(WRITE "${GECICI}/sekme.txt"
  "PERSONEL LİSTESİ\nSıra\tAdı Soyadı\tSicil No\tTelefon\n1\tEmre Kan\t1001\t0532 111 22 33\n"
  "Sıra\tAdı Soyadı\tSicil No\tTelefon\n2\tAyşe Tel\t1002\t\n")
calistir(j "${GECICI}/sekme.txt" liste)
string(JSON n LENGTH "${j}" kisiler)
esit(2 "${n}")
string(JSON ad GET "${j}" kisiler 0 ad)
esit("Emre Kan" "${ad}")
string(JSON sicil GET "${j}" kisiler 1 sicil)
esit("1002" "${sicil}")
string(JSON tel GET "${j}" kisiler 0 telefon)
esit("0532 111 22 33" "${tel}")
# The notes one by one: JSON GET of a string decodes its \u escapes.
string(JSON notSayisi LENGTH "${j}" notlar)
set(notlar "")
math(EXPR son "${notSayisi} - 1")
foreach(i RANGE ${son})
  string(JSON not GET "${j}" notlar ${i})
  string(APPEND notlar "${not}\n")
endforeach()
foreach(parca "Tablonun üstündeki 1 başlık satırı alınmadı." "1 satır sütun başlığı olduğu için alınmadı.")
  string(FIND "${notlar}" "${parca}" yer)
  if(yer LESS 0)
    message(FATAL_ERROR "not yok: ${parca} in ${notlar}")
  endif()
endforeach()

# Semicolon export added to a business; the person already there is skipped and counted.
file(WRITE "${GECICI}/isletme.json"
  "{\"id\":\"i\",\"ad\":\"Deneme\",\"vardiyalar\":[],\"noktalar\":[{\"id\":\"n1\",\"ad\":\"Ana Kapı\"}],"
  "\"personel\":[{\"id\":\"p0\",\"ad\":\"Ali Veli\"}]}")
file(WRITE "${GECICI}/noktali.txt" "Adı;Görev Yeri\nAli Veli;Ana Kapı\nBanu Kaya;ana kapı\nCan Er;Depo\n")
calistir(j "${GECICI}/noktali.txt" liste --isletme "${GECICI}/isletme.json")
string(JSON n LENGTH "${j}" kisiler)
esit(2 "${n}")
string(JSON z GET "${j}" zatenKayitli)
esit(1 "${z}")
calistir(j "${GECICI}/noktali.txt" liste --ekle "${GECICI}/isletme.json" -o "${GECICI}/yeni.json")
string(JSON e GET "${j}" eklenen)
esit(2 "${e}")
file(READ "${GECICI}/yeni.json" yeni)
string(JSON n LENGTH "${yeni}" personel)
esit(3 "${n}")
string(JSON ad GET "${yeni}" personel 1 ad)
esit("Banu Kaya" "${ad}")
# tek_noktali_isletmede_nokta_sutunu_her_noktaya_acik_kaydedilir: "ana kapı" names the business's
# only post, so, as the paste window stores it, the person gets no post list ("every post") and a
# post added later is open to them too; a post list of ["n1"] would shut them out of it.
string(JSON noktalar ERROR_VARIABLE noktalar_yok GET "${yeni}" personel 1 noktalar)
if(noktalar_yok STREQUAL "NOTFOUND")
  message(FATAL_ERROR "tek noktalı işletmede nokta listesi yazılmamalı: ${noktalar}")
endif()

# --help prints the usage and succeeds instead of reading "--help" as a file.
file(WRITE "${GECICI}/bos.txt" "")
calistir(yardim "${GECICI}/bos.txt" tahmin --help)
string(FIND "${yardim}" "Kullanım: pilta-cli tahmin ISLETME.json [--bugun YYYY-AA-GG]" yer)
if(yer LESS 0)
  message(FATAL_ERROR "tahmin --help: ${yardim}")
endif()
