<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/window/filelistcolumns.cpp" line="+13"/>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading</source>
        <translation>Okuma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>Önce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <location filename="../src/window/filelistfilter.cpp" line="+12"/>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With replaced characters</source>
        <translation>Karakterleri değiştirilmiş</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Atlanan</translation>
    </message>
    <message>
        <location filename="../src/window/listresults.cpp" line="+84"/>
        <source>%L1 B</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <location filename="../src/core/text/encodinggroups.cpp" line="+58"/>
        <source>Western</source>
        <translation>Batı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Orta Avrupa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Kiril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Baltık</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese Traditional</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
</context>
<context>
    <name>trovane::app</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+38"/>
        <location filename="../src/window/resulttexts.cpp" line="+26"/>
        <source>1 byte</source>
        <translation>1 bayt</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/window/resulttexts.cpp" line="+0"/>
        <source>%L1 bytes</source>
        <translation>%L1 bayt</translation>
    </message>
    <message>
        <location filename="../src/window/resulttexts.cpp" line="+29"/>
        <source>%1: left as it was</source>
        <translation>%1: olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 character</source>
        <translation>1 karakter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 characters</source>
        <translation>%L1 karakter</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+53"/>
        <source>Not converted: the run was stopped</source>
        <translation>Dönüştürülmedi: çalıştırma durduruldu</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Skipped, left as it was: %1</source>
        <translation>Atlandı, olduğu gibi bırakıldı: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not converted, left as it was: %1</source>
        <translation>Dönüştürülmedi, olduğu gibi bırakıldı: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Same file as %1: converted once</source>
        <translation>%1 ile aynı dosya: bir kez dönüştürüldü</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Converted: %1 before, %L2 after</source>
        <translation>Dönüştürüldü: önce %1, sonra %L2 bayt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 character the target lacks was replaced</source>
        <translation>Hedefte bulunmayan 1 karakter değiştirildi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 characters the target lacks were replaced</source>
        <translation>Hedefte bulunmayan %L1 karakter değiştirildi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its new content is in place, but a crash of the system may yet lose it: %1</source>
        <translation>Yeni içeriği yerinde, ancak bir sistem çökmesi onu hâlâ kaybettirebilir: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Converted without a way back: %1</source>
        <translation>Geri dönüşü olmadan dönüştürüldü: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An interrupted rewrite of it was finished first</source>
        <translation>Önce yarıda kalmış bir yeniden yazımı tamamlandı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read as %1</source>
        <translation>%1 olarak okundu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Converted without a way back</source>
        <translation>Geri dönüşü olmadan dönüştürüldü</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Converted</source>
        <translation>Dönüştürüldü</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 replaced, without a way back</source>
        <translation>%1 değiştirildi, geri dönüşü yok</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 replaced</source>
        <translation>%1 değiştirildi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converted, not safely on disk</source>
        <translation>Dönüştürüldü, diske güvenle yazılmadı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: binary</source>
        <translation>Atlandı: ikili</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Binary: will be skipped</source>
        <translation>İkili: atlanacak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be read: %1</source>
        <translation>Okunamıyor: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already in the target</source>
        <translation>zaten hedefte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 the target lacks</source>
        <translation>hedefte %1 yok</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%L1 with replaced characters</source>
        <translation>%L1 karakterleri değiştirilmiş</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 not safely on disk</source>
        <translation>%L1 diske güvenle yazılmadı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 without a way back</source>
        <translation>%L1 geri dönüşü olmadan</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>%L1 converted</source>
        <translation>%L1 dönüştürüldü</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%L1 already in the target</source>
        <translation>%L1 zaten hedefte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 failed</source>
        <translation>%L1 başarısız</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 skipped (not text)</source>
        <translation>%L1 atlandı (metin değil)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 listed twice</source>
        <translation>1 iki kez listelendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 listed more than once</source>
        <translation>%L1 birden çok kez listelendi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%L1 not converted</source>
        <translation>%L1 dönüştürülmedi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No file is checked: nothing converted</source>
        <translation>Hiçbir dosya işaretli değil: hiçbir şey dönüştürülmedi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file: %1</source>
        <translation>1 dosya: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 files: %2</source>
        <translation>%L1 dosya: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped. </source>
        <translation>Durduruldu. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open report</source>
        <translation>Raporu aç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report: %1</source>
        <translation>Rapor: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - no report: %1</source>
        <translation> - rapor yok: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No report could be written: %1</source>
        <translation>Hiçbir rapor yazılamadı: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at %1</source>
        <translation>%1 saatinde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the file converted %1 to %2?</source>
        <translation>%1 %2 olarak dönüştürülen dosya geri konsun mu?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put back the %L1 files converted %2 to %3?</source>
        <translation>%2 %3 olarak dönüştürülen %L1 dosya geri konsun mu?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files changed since are left as they are.</source>
        <translation>O zamandan beri değişen dosyalar olduğu gibi bırakılır.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>changed since the run</source>
        <translation>çalıştırmadan beri değişti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gone since the run</source>
        <translation>çalıştırmadan beri yok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing kept to put back</source>
        <translation>geri konacak bir şey saklanmadı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not be put back</source>
        <translation>geri konamadı</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored</source>
        <translation>Geri yüklendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As it was before the run</source>
        <translation>Çalıştırmadan önceki gibi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left: %1</source>
        <translation>Bırakıldı: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restored: it holds again what it held before the run</source>
        <translation>Geri yüklendi: yine çalıştırmadan önce içerdiğini içeriyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left as it is: it held what it held before the run</source>
        <translation>Olduğu gibi bırakıldı: çalıştırmadan önce içerdiğini içeriyordu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not put back, left as it is: %1 (undoing the run again tries it again)</source>
        <translation>Geri konmadı, olduğu gibi bırakıldı: %1 (çalıştırmayı yeniden geri almak bunu yeniden dener)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not put back, left as it is: %1</source>
        <translation>Geri konmadı, olduğu gibi bırakıldı: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undone: %L1 restored</source>
        <translation>Geri alındı: %L1 geri yüklendi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%L1 %2</source>
        <translation>%L1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %L1 left (%2)</source>
        <translation>, %L1 bırakıldı (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %L1 of %L2: %3</source>
        <translation>Dosya %L1 / %L2: %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%L1 of %L2 files</source>
        <translation>%L1 / %L2 dosya</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1% - %2</source>
        <translation>%%1 - %2</translation>
    </message>
</context>
<context>
    <name>trovane::app::TAddFolderDialog</name>
    <message>
        <location filename="../src/window/addfolderdialog.cpp" line="+32"/>
        <location line="+51"/>
        <source>Add Folder</source>
        <translation>Klasör ekle</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles (*.srt *.sub *.ass *.ssa *.vtt)</source>
        <translation>Altyazılar (*.srt *.sub *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables (*.csv *.tsv)</source>
        <translation>Tablolar (*.csv *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</source>
        <translation>Kaynak kod (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name patterns, separated by spaces or semicolons</source>
        <translation>Boşluk veya noktalı virgülle ayrılmış ad kalıpları</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;subfolders</source>
        <translation>&amp;Alt klasörleri dahil et</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden folders and links to folders are left out</source>
        <translation>Gizli klasörler ve klasör bağlantıları dışarıda bırakılır</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Klasör:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;iles:</source>
        <translation>&amp;Dosyalar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
</context>
<context>
    <name>trovane::app::TEncodingBox</name>
    <message>
        <location filename="../src/window/encodingbox.cpp" line="+34"/>
        <source>ANSI: this system&apos;s character set, %1 with its mark</source>
        <translation>ANSI: bu sistemin karakter kümesi, işaretli %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANSI: this system&apos;s character set, %1</source>
        <translation>ANSI: bu sistemin karakter kümesi, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII: 7-bit ASCII; other characters become look-alikes or &quot;?&quot;</source>
        <translation>ASCII: 7 bit ASCII; diğer karakterler benzerlerine veya &quot;?&quot; işaretine dönüşür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode: UTF-16 little-endian with FF FE</source>
        <translation>Unicode: FF FE ile UTF-16 little-endian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode Big Endian: UTF-16 big-endian with FE FF</source>
        <translation>Unicode Big Endian: FE FF ile UTF-16 big-endian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-8: UTF-8 with its mark EF BB BF</source>
        <translation>UTF-8: EF BB BF işaretli UTF-8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-7: UTF-7, without a mark</source>
        <translation>UTF-7: işaretsiz UTF-7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every line ends in CR LF.</source>
        <translation>Her satır CR LF ile biter.</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListBox</name>
    <message>
        <location filename="../src/window/filelistbox.cpp" line="+300"/>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListModel</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+85"/>
        <source>Only checked files are converted</source>
        <translation>Yalnızca işaretli dosyalar dönüştürülür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size before the run</source>
        <translation>Çalıştırmadan önceki boyut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size after the run</source>
        <translation>Çalıştırmadan sonraki boyut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checked</source>
        <translation>İşaretli</translation>
    </message>
</context>
<context>
    <name>trovane::app::TMainForm</name>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="+77"/>
        <source>Remove the file from the list?</source>
        <translation>Dosya listeden kaldırılsın mı?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all %L1 files from the list?</source>
        <translation>%L1 dosyanın tümü listeden kaldırılsın mı?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The results of the last run go with them.</source>
        <translation>Son çalıştırmanın sonuçları da onlarla birlikte gider.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files themselves stay as they are.</source>
        <translation>Dosyaların kendileri olduğu gibi kalır.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the List</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Files:</source>
        <translation>&amp;Dosyalar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add File(s)...</source>
        <translation>Dosya &amp;ekle...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sho&amp;w:</source>
        <translation>&amp;Göster:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodlama:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/window/mainformrun.cpp" line="+59"/>
        <source>&amp;Start!</source>
        <translation>&amp;Başlat!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Ç&amp;ıkış</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add files</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The files to convert; only checked ones are</source>
        <translation>Dönüştürülecek dosyalar; yalnızca işaretli olanlar dönüştürülür</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which files the list shows</source>
        <translation>Listenin hangi dosyaları gösterdiği</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encoding the files are rewritten in</source>
        <translation>Dosyaların yeniden yazılacağı kodlama</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Folder...</source>
        <translation>Klasör ekle...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check All</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Tersine çevir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Checked</source>
        <translation>İşaretlileri kaldır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Run...</source>
        <translation>Son çalıştırmayı geri al...</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Trovane %1 rewrites text files in another encoding. </source>
        <translation>Trovane %1, metin dosyalarını başka bir kodlamayla yeniden yazar. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the help</source>
        <translation>Yardımı oku</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>No program could open the help page. It is at
%1</source>
        <translation>Hiçbir program yardım sayfasını açamadı. Sayfanın yeri:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page is not installed; it belongs at
%1</source>
        <translation>Yardım sayfası kurulu değil; yeri şurası olmalı:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report is at
%1</source>
        <translation>Raporun yeri:
%1</translation>
    </message>
    <message>
        <location filename="../src/window/mainformclose.cpp" line="+28"/>
        <source>The run will be stopped; the file being converted is left as it was.
Do you really want to exit?</source>
        <translation>Çalıştırma durdurulacak; dönüştürülen dosya olduğu gibi kalır.
Gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you really want to exit?</source>
        <translation>Gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <location filename="../src/window/mainformrun.cpp" line="-26"/>
        <source>The run could not be started: the system has no thread to spare.</source>
        <translation>Çalıştırma başlatılamadı: sistemde boş iş parçacığı yok.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop</source>
        <translation>D&amp;urdur</translation>
    </message>
    <message>
        <location filename="../src/window/mainformfolder.cpp" line="+52"/>
        <source>The folder could not be added: the system has no thread to spare.</source>
        <translation>Klasör eklenemedi: sistemde boş iş parçacığı yok.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Adding the files of %1...</source>
        <translation>%1 içindeki dosyalar ekleniyor...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adding the files of %1: %L2 so far</source>
        <translation>%1 içindeki dosyalar ekleniyor: şimdiye kadar %L2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped: %L1 files of %2 added</source>
        <translation>Durduruldu: %2 içinden %L1 dosya eklendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 files of %2 added</source>
        <translation>%2 içinden %L1 dosya eklendi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> - %L1 folders could not be read</source>
        <translation> - %L1 klasör okunamadı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read:</source>
        <translation>Okunamayanlar:</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+35"/>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No run to undo.</source>
        <translation>Geri alınacak çalıştırma yok.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This run can no longer be undone: it was undone already, or what it kept has been let go.</source>
        <translation>Bu çalıştırma artık geri alınamaz: zaten geri alındı ya da sakladıkları bırakıldı.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo the Run</source>
        <translation>Çalıştırmayı geri al</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="-406"/>
        <location filename="../src/window/mainformundo.cpp" line="+1"/>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+13"/>
        <source>The undo could not be started: the system has no thread to spare.</source>
        <translation>Geri alma başlatılamadı: sistemde boş iş parçacığı yok.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Putting the files of the run back...</source>
        <translation>Çalıştırmanın dosyaları geri konuyor...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The undo ended early: %1</source>
        <translation>Geri alma erken bitti: %1</translation>
    </message>
</context>
<context>
    <name>trovane::app::TProgressLine</name>
    <message>
        <location filename="../src/window/progressline.cpp" line="+22"/>
        <source>File being converted</source>
        <translation>Dönüştürülen dosya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress of the run</source>
        <translation>Çalıştırmanın ilerlemesi</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stopping...</source>
        <translation>Durduruluyor...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TReadAsMenu</name>
    <message>
        <location filename="../src/window/readasmenu.cpp" line="+46"/>
        <source>&amp;Read As</source>
        <translation>&amp;Farklı oku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Algıla</translation>
    </message>
</context>
</TS>
