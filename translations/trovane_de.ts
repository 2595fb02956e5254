<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/window/filelistcolumns.cpp" line="+13"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading</source>
        <translation>Lesart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <location filename="../src/window/filelistfilter.cpp" line="+12"/>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With replaced characters</source>
        <translation>Mit ersetzten Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <location filename="../src/window/listresults.cpp" line="+84"/>
        <source>%L1 B</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <location filename="../src/core/text/encodinggroups.cpp" line="+58"/>
        <source>Western</source>
        <translation>Westlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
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
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/window/resulttexts.cpp" line="+0"/>
        <source>%L1 bytes</source>
        <translation>%L1 Bytes</translation>
    </message>
    <message>
        <location filename="../src/window/resulttexts.cpp" line="+29"/>
        <source>%1: left as it was</source>
        <translation>%1: unverändert gelassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 character</source>
        <translation>1 Zeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 characters</source>
        <translation>%L1 Zeichen</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+53"/>
        <source>Not converted: the run was stopped</source>
        <translation>Nicht umgewandelt: der Lauf wurde angehalten</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Skipped, left as it was: %1</source>
        <translation>Übersprungen, unverändert gelassen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not converted, left as it was: %1</source>
        <translation>Nicht umgewandelt, unverändert gelassen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Same file as %1: converted once</source>
        <translation>Dieselbe Datei wie %1: einmal umgewandelt</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Converted: %1 before, %L2 after</source>
        <translation>Umgewandelt: vorher %1, nachher %L2 Bytes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 character the target lacks was replaced</source>
        <translation>1 Zeichen, das dem Ziel fehlt, wurde ersetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 characters the target lacks were replaced</source>
        <translation>%L1 Zeichen, die dem Ziel fehlen, wurden ersetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its new content is in place, but a crash of the system may yet lose it: %1</source>
        <translation>Der neue Inhalt ist an seinem Platz, ein Systemabsturz kann ihn aber noch verlieren: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Converted without a way back: %1</source>
        <translation>Ohne Weg zurück umgewandelt: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An interrupted rewrite of it was finished first</source>
        <translation>Ein unterbrochenes Neuschreiben der Datei wurde zuerst abgeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read as %1</source>
        <translation>Gelesen als %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Converted without a way back</source>
        <translation>Ohne Weg zurück umgewandelt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Converted</source>
        <translation>Umgewandelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 replaced, without a way back</source>
        <translation>%1 ersetzt, ohne Weg zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converted, not safely on disk</source>
        <translation>Umgewandelt, nicht sicher auf der Platte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: binary</source>
        <translation>Übersprungen: binär</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Binary: will be skipped</source>
        <translation>Binär: wird übersprungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already in the target</source>
        <translation>bereits im Ziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 the target lacks</source>
        <translation>%1 fehlen dem Ziel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%L1 with replaced characters</source>
        <translation>%L1 mit ersetzten Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 not safely on disk</source>
        <translation>%L1 nicht sicher auf der Platte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 without a way back</source>
        <translation>%L1 ohne Weg zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>%L1 converted</source>
        <translation>%L1 umgewandelt</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%L1 already in the target</source>
        <translation>%L1 bereits im Ziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 failed</source>
        <translation>%L1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 skipped (not text)</source>
        <translation>%L1 übersprungen (kein Text)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 listed twice</source>
        <translation>1 doppelt aufgeführt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 listed more than once</source>
        <translation>%L1 mehrfach aufgeführt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%L1 not converted</source>
        <translation>%L1 nicht umgewandelt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No file is checked: nothing converted</source>
        <translation>Keine Datei ist markiert: nichts umgewandelt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file: %1</source>
        <translation>1 Datei: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 files: %2</source>
        <translation>%L1 Dateien: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped. </source>
        <translation>Angehalten. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report: %1</source>
        <translation>Der Bericht: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - no report: %1</source>
        <translation> – kein Bericht: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No report could be written: %1</source>
        <translation>Es konnte kein Bericht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1 %2</source>
        <translation>am %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the file converted %1 to %2?</source>
        <translation>Die %1 nach %2 umgewandelte Datei zurückholen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put back the %L1 files converted %2 to %3?</source>
        <translation>Die %L1 Dateien zurückholen, die %2 nach %3 umgewandelt wurden?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files changed since are left as they are.</source>
        <translation>Seither geänderte Dateien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>changed since the run</source>
        <translation>seit dem Lauf geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gone since the run</source>
        <translation>seit dem Lauf verschwunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing kept to put back</source>
        <translation>nichts zum Zurückholen aufbewahrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not be put back</source>
        <translation>konnte nicht zurückgeholt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As it was before the run</source>
        <translation>Wie vor dem Lauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left: %1</source>
        <translation>Belassen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restored: it holds again what it held before the run</source>
        <translation>Wiederhergestellt: sie enthält wieder, was sie vor dem Lauf enthielt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left as it is: it held what it held before the run</source>
        <translation>Belassen, wie sie ist: sie enthielt, was sie vor dem Lauf enthielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not put back, left as it is: %1 (undoing the run again tries it again)</source>
        <translation>Nicht zurückgeholt, belassen, wie sie ist: %1 (erneutes Rückgängigmachen des Laufs versucht es noch einmal)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not put back, left as it is: %1</source>
        <translation>Nicht zurückgeholt, belassen, wie sie ist: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undone: %L1 restored</source>
        <translation>Rückgängig gemacht: %L1 wiederhergestellt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%L1 %2</source>
        <translation>%L1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %L1 left (%2)</source>
        <translation>, %L1 belassen (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %L1 of %L2: %3</source>
        <translation>Datei %L1 von %L2: %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%L1 of %L2 files</source>
        <translation>%L1 von %L2 Dateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1% - %2</source>
        <translation>%1 % – %2</translation>
    </message>
</context>
<context>
    <name>trovane::app::TAddFolderDialog</name>
    <message>
        <location filename="../src/window/addfolderdialog.cpp" line="+32"/>
        <location line="+51"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles (*.srt *.sub *.ass *.ssa *.vtt)</source>
        <translation>Untertitel (*.srt *.sub *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables (*.csv *.tsv)</source>
        <translation>Tabellen (*.csv *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</source>
        <translation>Quelltext (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name patterns, separated by spaces or semicolons</source>
        <translation>Namensmuster, getrennt durch Leerzeichen oder Semikolons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;subfolders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden folders and links to folders are left out</source>
        <translation>Versteckte Ordner und Links auf Ordner werden ausgelassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;iles:</source>
        <translation>Da&amp;teien:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
</context>
<context>
    <name>trovane::app::TEncodingBox</name>
    <message>
        <location filename="../src/window/encodingbox.cpp" line="+34"/>
        <source>ANSI: this system&apos;s character set, %1 with its mark</source>
        <translation>ANSI: der Zeichensatz dieses Systems, %1 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANSI: this system&apos;s character set, %1</source>
        <translation>ANSI: der Zeichensatz dieses Systems, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII: 7-bit ASCII; other characters become look-alikes or &quot;?&quot;</source>
        <translation>ASCII: 7-Bit-ASCII; andere Zeichen werden zu ähnlichen Zeichen oder „?“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode: UTF-16 little-endian with FF FE</source>
        <translation>Unicode: UTF-16 Little Endian mit FF FE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode Big Endian: UTF-16 big-endian with FE FF</source>
        <translation>Unicode Big Endian: UTF-16 Big Endian mit FE FF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-8: UTF-8 with its mark EF BB BF</source>
        <translation>UTF-8: UTF-8 mit Byte-Order-Mark EF BB BF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-7: UTF-7, without a mark</source>
        <translation>UTF-7: UTF-7, ohne Byte-Order-Mark</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every line ends in CR LF.</source>
        <translation>Jede Zeile endet mit CR LF.</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListBox</name>
    <message>
        <location filename="../src/window/filelistbox.cpp" line="+300"/>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListModel</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+85"/>
        <source>Only checked files are converted</source>
        <translation>Nur markierte Dateien werden umgewandelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size before the run</source>
        <translation>Größe vor dem Lauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size after the run</source>
        <translation>Größe nach dem Lauf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checked</source>
        <translation>Markiert</translation>
    </message>
</context>
<context>
    <name>trovane::app::TMainForm</name>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="+77"/>
        <source>Remove the file from the list?</source>
        <translation>Die Datei aus der Liste entfernen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all %L1 files from the list?</source>
        <translation>Alle %L1 Dateien aus der Liste entfernen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The results of the last run go with them.</source>
        <translation>Die Ergebnisse des letzten Laufs gehen mit ihnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files themselves stay as they are.</source>
        <translation>Die Dateien selbst bleiben, wie sie sind.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Files:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add File(s)...</source>
        <translation>Datei(en) &amp;hinzufügen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sho&amp;w:</source>
        <translation>An&amp;zeigen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/window/mainformrun.cpp" line="+59"/>
        <source>&amp;Start!</source>
        <translation>&amp;Starten!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The files to convert; only checked ones are</source>
        <translation>Die umzuwandelnden Dateien; nur markierte werden umgewandelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which files the list shows</source>
        <translation>Welche Dateien die Liste zeigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encoding the files are rewritten in</source>
        <translation>Die Kodierung, in der die Dateien neu geschrieben werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Checked</source>
        <translation>Markierte entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Run...</source>
        <translation>Letzten Lauf rückgängig machen...</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Trovane %1 rewrites text files in another encoding. </source>
        <translation>Trovane %1 schreibt Textdateien in einer anderen Kodierung neu. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the help</source>
        <translation>Hilfe lesen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>No program could open the help page. It is at
%1</source>
        <translation>Kein Programm konnte die Hilfeseite öffnen. Sie liegt unter
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page is not installed; it belongs at
%1</source>
        <translation>Die Hilfeseite ist nicht installiert; sie gehört nach
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report is at
%1</source>
        <translation>Der Bericht liegt unter
%1</translation>
    </message>
    <message>
        <location filename="../src/window/mainformclose.cpp" line="+28"/>
        <source>The run will be stopped; the file being converted is left as it was.
Do you really want to exit?</source>
        <translation>Der Lauf wird angehalten; die gerade umgewandelte Datei bleibt, wie sie war.
Wirklich beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you really want to exit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location filename="../src/window/mainformrun.cpp" line="-26"/>
        <source>The run could not be started: the system has no thread to spare.</source>
        <translation>Der Lauf konnte nicht gestartet werden: das System hat keinen Thread frei.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location filename="../src/window/mainformfolder.cpp" line="+52"/>
        <source>The folder could not be added: the system has no thread to spare.</source>
        <translation>Der Ordner konnte nicht hinzugefügt werden: das System hat keinen Thread frei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Adding the files of %1...</source>
        <translation>Die Dateien von %1 werden hinzugefügt...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adding the files of %1: %L2 so far</source>
        <translation>Die Dateien von %1 werden hinzugefügt: bisher %L2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped: %L1 files of %2 added</source>
        <translation>Angehalten: %L1 Dateien von %2 hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 files of %2 added</source>
        <translation>%L1 Dateien von %2 hinzugefügt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> - %L1 folders could not be read</source>
        <translation> – %L1 Ordner konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read:</source>
        <translation>Nicht gelesen:</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+35"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No run to undo.</source>
        <translation>Kein Lauf zum Rückgängigmachen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This run can no longer be undone: it was undone already, or what it kept has been let go.</source>
        <translation>Dieser Lauf kann nicht mehr rückgängig gemacht werden: er wurde schon rückgängig gemacht, oder was er aufbewahrte, wurde freigegeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo the Run</source>
        <translation>Lauf rückgängig machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig machen</translation>
    </message>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="-406"/>
        <location filename="../src/window/mainformundo.cpp" line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+13"/>
        <source>The undo could not be started: the system has no thread to spare.</source>
        <translation>Das Rückgängigmachen konnte nicht gestartet werden: das System hat keinen Thread frei.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Putting the files of the run back...</source>
        <translation>Die Dateien des Laufs werden zurückgeholt...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The undo ended early: %1</source>
        <translation>Das Rückgängigmachen endete vorzeitig: %1</translation>
    </message>
</context>
<context>
    <name>trovane::app::TProgressLine</name>
    <message>
        <location filename="../src/window/progressline.cpp" line="+22"/>
        <source>File being converted</source>
        <translation>Datei, die umgewandelt wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress of the run</source>
        <translation>Fortschritt des Laufs</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TReadAsMenu</name>
    <message>
        <location filename="../src/window/readasmenu.cpp" line="+46"/>
        <source>&amp;Read As</source>
        <translation>&amp;Lesen als</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
</context>
</TS>
