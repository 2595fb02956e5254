<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/window/filelistcolumns.cpp" line="+13"/>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <location filename="../src/window/filelistfilter.cpp" line="+12"/>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Απέτυχαν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With replaced characters</source>
        <translation>Με χαρακτήρες που αντικαταστάθηκαν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Παραλείφθηκαν</translation>
    </message>
    <message>
        <location filename="../src/window/listresults.cpp" line="+84"/>
        <source>%L1 B</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <location filename="../src/core/text/encodinggroups.cpp" line="+58"/>
        <source>Western</source>
        <translation>Δυτική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Κεντρικής Ευρώπης</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Κυριλλική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Ελληνική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Τουρκική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Εβραϊκή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Αραβική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Βαλτική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Βιετναμέζικη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Ταϊλανδική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Ιαπωνική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>Κινεζική απλοποιημένη</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese Traditional</source>
        <translation>Κινεζική παραδοσιακή</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korean</source>
        <translation>Κορεατική</translation>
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
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/window/resulttexts.cpp" line="+0"/>
        <source>%L1 bytes</source>
        <translation>%L1 byte</translation>
    </message>
    <message>
        <location filename="../src/window/resulttexts.cpp" line="+29"/>
        <source>%1: left as it was</source>
        <translation>%1: αφέθηκε όπως ήταν</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 character</source>
        <translation>1 χαρακτήρας</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 characters</source>
        <translation>%L1 χαρακτήρες</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+53"/>
        <source>Not converted: the run was stopped</source>
        <translation>Δεν μετατράπηκε: η εκτέλεση σταμάτησε</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Skipped, left as it was: %1</source>
        <translation>Παραλείφθηκε, αφέθηκε όπως ήταν: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not converted, left as it was: %1</source>
        <translation>Δεν μετατράπηκε, αφέθηκε όπως ήταν: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Same file as %1: converted once</source>
        <translation>Ίδιο αρχείο με το %1: μετατράπηκε μία φορά</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Converted: %1 before, %L2 after</source>
        <translation>Μετατράπηκε: %1 πριν, %L2 byte μετά</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 character the target lacks was replaced</source>
        <translation>1 χαρακτήρας που λείπει από τον προορισμό αντικαταστάθηκε</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 characters the target lacks were replaced</source>
        <translation>%L1 χαρακτήρες που λείπουν από τον προορισμό αντικαταστάθηκαν</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its new content is in place, but a crash of the system may yet lose it: %1</source>
        <translation>Το νέο περιεχόμενο είναι στη θέση του, αλλά μια κατάρρευση του συστήματος μπορεί ακόμη να το χάσει: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Converted without a way back: %1</source>
        <translation>Μετατράπηκε χωρίς δυνατότητα επαναφοράς: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An interrupted rewrite of it was finished first</source>
        <translation>Ολοκληρώθηκε πρώτα μια διακοπείσα επανεγγραφή του</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read as %1</source>
        <translation>Διαβάστηκε ως %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Converted without a way back</source>
        <translation>Μετατράπηκε χωρίς δυνατότητα επαναφοράς</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Converted</source>
        <translation>Μετατράπηκε</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 replaced, without a way back</source>
        <translation>%1 αντικαταστάθηκαν, χωρίς δυνατότητα επαναφοράς</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 replaced</source>
        <translation>%1 αντικαταστάθηκαν</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converted, not safely on disk</source>
        <translation>Μετατράπηκε, όχι με ασφάλεια στον δίσκο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed: %1</source>
        <translation>Απέτυχε: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: binary</source>
        <translation>Παραλείφθηκε: δυαδικό</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Binary: will be skipped</source>
        <translation>Δυαδικό: θα παραλειφθεί</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be read: %1</source>
        <translation>Δεν διαβάζεται: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already in the target</source>
        <translation>ήδη στον προορισμό</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 the target lacks</source>
        <translation>%1 λείπουν από τον προορισμό</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%L1 with replaced characters</source>
        <translation>%L1 με χαρακτήρες που αντικαταστάθηκαν</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 not safely on disk</source>
        <translation>%L1 όχι με ασφάλεια στον δίσκο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 without a way back</source>
        <translation>%L1 χωρίς δυνατότητα επαναφοράς</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>%L1 converted</source>
        <translation>%L1 μετατράπηκαν</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%L1 already in the target</source>
        <translation>%L1 ήδη στον προορισμό</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 failed</source>
        <translation>%L1 απέτυχαν</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 skipped (not text)</source>
        <translation>%L1 παραλείφθηκαν (όχι κείμενο)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 listed twice</source>
        <translation>1 στη λίστα δύο φορές</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 listed more than once</source>
        <translation>%L1 στη λίστα περισσότερες από μία φορές</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%L1 not converted</source>
        <translation>%L1 δεν μετατράπηκαν</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No file is checked: nothing converted</source>
        <translation>Κανένα αρχείο δεν είναι επιλεγμένο: τίποτα δεν μετατράπηκε</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file: %1</source>
        <translation>1 αρχείο: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 files: %2</source>
        <translation>%L1 αρχεία: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped. </source>
        <translation>Σταμάτησε. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open report</source>
        <translation>Άνοιγμα αναφοράς</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report: %1</source>
        <translation>Η αναφορά: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - no report: %1</source>
        <translation> - χωρίς αναφορά: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No report could be written: %1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αναφοράς: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at %1</source>
        <translation>στις %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1 %2</source>
        <translation>στις %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the file converted %1 to %2?</source>
        <translation>Επαναφορά του αρχείου που μετατράπηκε %1 σε %2;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put back the %L1 files converted %2 to %3?</source>
        <translation>Επαναφορά των %L1 αρχείων που μετατράπηκαν %2 σε %3;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files changed since are left as they are.</source>
        <translation>Τα αρχεία που άλλαξαν στο μεταξύ μένουν ως έχουν.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>changed since the run</source>
        <translation>άλλαξε από την εκτέλεση και μετά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gone since the run</source>
        <translation>χάθηκε από την εκτέλεση και μετά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing kept to put back</source>
        <translation>δεν φυλάχτηκε τίποτα για επαναφορά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not be put back</source>
        <translation>δεν ήταν δυνατή η επαναφορά</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored</source>
        <translation>Επαναφέρθηκε</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As it was before the run</source>
        <translation>Όπως ήταν πριν από την εκτέλεση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left: %1</source>
        <translation>Αφέθηκε: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restored: it holds again what it held before the run</source>
        <translation>Επαναφέρθηκε: περιέχει ξανά ό,τι περιείχε πριν από την εκτέλεση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left as it is: it held what it held before the run</source>
        <translation>Αφέθηκε ως έχει: περιείχε ό,τι περιείχε πριν από την εκτέλεση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not put back, left as it is: %1 (undoing the run again tries it again)</source>
        <translation>Δεν επαναφέρθηκε, αφέθηκε ως έχει: %1 (μια νέα αναίρεση της εκτέλεσης το ξαναδοκιμάζει)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not put back, left as it is: %1</source>
        <translation>Δεν επαναφέρθηκε, αφέθηκε ως έχει: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undone: %L1 restored</source>
        <translation>Αναιρέθηκε: %L1 επαναφέρθηκαν</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%L1 %2</source>
        <translation>%L1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %L1 left (%2)</source>
        <translation>, %L1 αφέθηκαν (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %L1 of %L2: %3</source>
        <translation>Αρχείο %L1 από %L2: %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%L1 of %L2 files</source>
        <translation>%L1 από %L2 αρχεία</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1% - %2</source>
        <translation>%1% - %2</translation>
    </message>
</context>
<context>
    <name>trovane::app::TAddFolderDialog</name>
    <message>
        <location filename="../src/window/addfolderdialog.cpp" line="+32"/>
        <location line="+51"/>
        <source>Add Folder</source>
        <translation>Προσθήκη φακέλου</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Αναζήτηση...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles (*.srt *.sub *.ass *.ssa *.vtt)</source>
        <translation>Υπότιτλοι (*.srt *.sub *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables (*.csv *.tsv)</source>
        <translation>Πίνακες (*.csv *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</source>
        <translation>Πηγαίος κώδικας (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name patterns, separated by spaces or semicolons</source>
        <translation>Μοτίβα ονομάτων, χωρισμένα με κενά ή ερωτηματικά (;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;subfolders</source>
        <translation>Συμπερίληψη &amp;υποφακέλων</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden folders and links to folders are left out</source>
        <translation>Οι κρυφοί φάκελοι και οι σύνδεσμοι σε φακέλους παραλείπονται</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Φάκελος:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;iles:</source>
        <translation>Α&amp;ρχεία:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>&amp;Προσθήκη</translation>
    </message>
</context>
<context>
    <name>trovane::app::TEncodingBox</name>
    <message>
        <location filename="../src/window/encodingbox.cpp" line="+34"/>
        <source>ANSI: this system&apos;s character set, %1 with its mark</source>
        <translation>ANSI: το σύνολο χαρακτήρων αυτού του συστήματος, %1 με σήμανση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANSI: this system&apos;s character set, %1</source>
        <translation>ANSI: το σύνολο χαρακτήρων αυτού του συστήματος, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII: 7-bit ASCII; other characters become look-alikes or &quot;?&quot;</source>
        <translation>ASCII: ASCII 7 bit· οι άλλοι χαρακτήρες γίνονται παρόμοιοι ή «?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode: UTF-16 little-endian with FF FE</source>
        <translation>Unicode: UTF-16 little-endian με FF FE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode Big Endian: UTF-16 big-endian with FE FF</source>
        <translation>Unicode Big Endian: UTF-16 big-endian με FE FF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-8: UTF-8 with its mark EF BB BF</source>
        <translation>UTF-8: UTF-8 με τη σήμανση EF BB BF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-7: UTF-7, without a mark</source>
        <translation>UTF-7: UTF-7, χωρίς σήμανση</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every line ends in CR LF.</source>
        <translation>Κάθε γραμμή τελειώνει σε CR LF.</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListBox</name>
    <message>
        <location filename="../src/window/filelistbox.cpp" line="+300"/>
        <source>Checking...</source>
        <translation>Έλεγχος...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListModel</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+85"/>
        <source>Only checked files are converted</source>
        <translation>Μετατρέπονται μόνο τα επιλεγμένα αρχεία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size before the run</source>
        <translation>Μέγεθος πριν από την εκτέλεση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size after the run</source>
        <translation>Μέγεθος μετά την εκτέλεση</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checked</source>
        <translation>Επιλεγμένο</translation>
    </message>
</context>
<context>
    <name>trovane::app::TMainForm</name>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="+77"/>
        <source>Remove the file from the list?</source>
        <translation>Αφαίρεση του αρχείου από τη λίστα;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all %L1 files from the list?</source>
        <translation>Αφαίρεση και των %L1 αρχείων από τη λίστα;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The results of the last run go with them.</source>
        <translation>Τα αποτελέσματα της τελευταίας εκτέλεσης φεύγουν μαζί τους.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files themselves stay as they are.</source>
        <translation>Τα ίδια τα αρχεία μένουν ως έχουν.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the List</source>
        <translation>Εκκαθάριση λίστας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Αφαίρεση</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Files:</source>
        <translation>&amp;Αρχεία:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add File(s)...</source>
        <translation>&amp;Προσθήκη αρχείων...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sho&amp;w:</source>
        <translation>Εμ&amp;φάνιση:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Κωδικοποίηση:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/window/mainformrun.cpp" line="+59"/>
        <source>&amp;Start!</source>
        <translation>Έ&amp;ναρξη!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add files</source>
        <translation>Προσθήκη αρχείων</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The files to convert; only checked ones are</source>
        <translation>Τα αρχεία προς μετατροπή· μετατρέπονται μόνο τα επιλεγμένα</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Encoding</source>
        <translation>Κωδικοποίηση</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which files the list shows</source>
        <translation>Ποια αρχεία δείχνει η λίστα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encoding the files are rewritten in</source>
        <translation>Η κωδικοποίηση στην οποία επανεγγράφονται τα αρχεία</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Folder...</source>
        <translation>Προσθήκη φακέλου...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Checked</source>
        <translation>Αφαίρεση επιλεγμένων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Run...</source>
        <translation>Αναίρεση τελευταίας εκτέλεσης...</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Trovane %1 rewrites text files in another encoding. </source>
        <translation>Το Trovane %1 επανεγγράφει αρχεία κειμένου σε άλλη κωδικοποίηση. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the help</source>
        <translation>Διαβάστε τη βοήθεια</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>No program could open the help page. It is at
%1</source>
        <translation>Κανένα πρόγραμμα δεν μπόρεσε να ανοίξει τη σελίδα βοήθειας. Βρίσκεται στο
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page is not installed; it belongs at
%1</source>
        <translation>Η σελίδα βοήθειας δεν είναι εγκατεστημένη· η θέση της είναι στο
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report is at
%1</source>
        <translation>Η αναφορά βρίσκεται στο
%1</translation>
    </message>
    <message>
        <location filename="../src/window/mainformclose.cpp" line="+28"/>
        <source>The run will be stopped; the file being converted is left as it was.
Do you really want to exit?</source>
        <translation>Η εκτέλεση θα σταματήσει· το αρχείο που μετατρέπεται μένει όπως ήταν.
Θέλετε σίγουρα να βγείτε;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you really want to exit?</source>
        <translation>Θέλετε σίγουρα να βγείτε;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <location filename="../src/window/mainformrun.cpp" line="-26"/>
        <source>The run could not be started: the system has no thread to spare.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της εκτέλεσης: το σύστημα δεν έχει ελεύθερο νήμα.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop</source>
        <translation>&amp;Διακοπή</translation>
    </message>
    <message>
        <location filename="../src/window/mainformfolder.cpp" line="+52"/>
        <source>The folder could not be added: the system has no thread to spare.</source>
        <translation>Δεν ήταν δυνατή η προσθήκη του φακέλου: το σύστημα δεν έχει ελεύθερο νήμα.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Adding the files of %1...</source>
        <translation>Προσθήκη των αρχείων του %1...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adding the files of %1: %L2 so far</source>
        <translation>Προσθήκη των αρχείων του %1: %L2 μέχρι στιγμής</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped: %L1 files of %2 added</source>
        <translation>Σταμάτησε: προστέθηκαν %L1 αρχεία του %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 files of %2 added</source>
        <translation>Προστέθηκαν %L1 αρχεία του %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> - %L1 folders could not be read</source>
        <translation> - δεν ήταν δυνατή η ανάγνωση %L1 φακέλων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read:</source>
        <translation>Δεν διαβάστηκαν:</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+35"/>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No run to undo.</source>
        <translation>Καμία εκτέλεση προς αναίρεση.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This run can no longer be undone: it was undone already, or what it kept has been let go.</source>
        <translation>Αυτή η εκτέλεση δεν μπορεί πλέον να αναιρεθεί: έχει ήδη αναιρεθεί ή ό,τι φύλαξε έχει αποδεσμευτεί.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo the Run</source>
        <translation>Αναίρεση της εκτέλεσης</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="-406"/>
        <location filename="../src/window/mainformundo.cpp" line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Ά&amp;κυρο</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+13"/>
        <source>The undo could not be started: the system has no thread to spare.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της αναίρεσης: το σύστημα δεν έχει ελεύθερο νήμα.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Putting the files of the run back...</source>
        <translation>Επαναφορά των αρχείων της εκτέλεσης...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The undo ended early: %1</source>
        <translation>Η αναίρεση τελείωσε πρόωρα: %1</translation>
    </message>
</context>
<context>
    <name>trovane::app::TProgressLine</name>
    <message>
        <location filename="../src/window/progressline.cpp" line="+22"/>
        <source>File being converted</source>
        <translation>Αρχείο που μετατρέπεται</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress of the run</source>
        <translation>Πρόοδος της εκτέλεσης</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stopping...</source>
        <translation>Διακοπή σε εξέλιξη...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TReadAsMenu</name>
    <message>
        <location filename="../src/window/readasmenu.cpp" line="+46"/>
        <source>&amp;Read As</source>
        <translation>&amp;Ανάγνωση ως</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Εντοπισμός</translation>
    </message>
</context>
</TS>
