<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/window/filelistcolumns.cpp" line="+13"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <location filename="../src/window/filelistfilter.cpp" line="+12"/>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>С ошибкой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With replaced characters</source>
        <translation>С заменёнными символами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Пропущенные</translation>
    </message>
    <message>
        <location filename="../src/window/listresults.cpp" line="+84"/>
        <source>%L1 B</source>
        <translation>%L1 Б</translation>
    </message>
    <message>
        <location filename="../src/core/text/encodinggroups.cpp" line="+58"/>
        <source>Western</source>
        <translation>Западная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>Китайская упрощённая</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese Traditional</source>
        <translation>Китайская традиционная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korean</source>
        <translation>Корейская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode</source>
        <translation>Юникод</translation>
    </message>
</context>
<context>
    <name>trovane::app</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+38"/>
        <location filename="../src/window/resulttexts.cpp" line="+26"/>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/window/resulttexts.cpp" line="+0"/>
        <source>%L1 bytes</source>
        <translation>%L1 Б</translation>
    </message>
    <message>
        <location filename="../src/window/resulttexts.cpp" line="+29"/>
        <source>%1: left as it was</source>
        <translation>%1: оставлен как был</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 character</source>
        <translation>1 символ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 characters</source>
        <translation>%L1 симв.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+53"/>
        <source>Not converted: the run was stopped</source>
        <translation>Не преобразован: запуск был остановлен</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Skipped, left as it was: %1</source>
        <translation>Пропущен, оставлен как был: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not converted, left as it was: %1</source>
        <translation>Не преобразован, оставлен как был: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Same file as %1: converted once</source>
        <translation>Тот же файл, что и %1: преобразован один раз</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Converted: %1 before, %L2 after</source>
        <translation>Преобразован: до — %1, после — %L2 Б</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 character the target lacks was replaced</source>
        <translation>1 символ, которого нет в целевой кодировке, заменён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 characters the target lacks were replaced</source>
        <translation>Заменено символов, которых нет в целевой кодировке: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its new content is in place, but a crash of the system may yet lose it: %1</source>
        <translation>Новое содержимое на месте, но сбой системы ещё может его потерять: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Converted without a way back: %1</source>
        <translation>Преобразован без возможности отмены: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An interrupted rewrite of it was finished first</source>
        <translation>Сначала была завершена его прерванная перезапись</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read as %1</source>
        <translation>Прочитан как %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Converted without a way back</source>
        <translation>Преобразован без возможности отмены</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Converted</source>
        <translation>Преобразован</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 replaced, without a way back</source>
        <translation>Заменено: %1, без возможности отмены</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 replaced</source>
        <translation>Заменено: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converted, not safely on disk</source>
        <translation>Преобразован, но ненадёжно записан на диск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: binary</source>
        <translation>Пропущен: двоичный</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Binary: will be skipped</source>
        <translation>Двоичный: будет пропущен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be read: %1</source>
        <translation>Не читается: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already in the target</source>
        <translation>уже в целевой кодировке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 the target lacks</source>
        <translation>нет в целевой кодировке: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%L1 with replaced characters</source>
        <translation>с заменёнными символами: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 not safely on disk</source>
        <translation>ненадёжно записано на диск: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 without a way back</source>
        <translation>без возможности отмены: %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>%L1 converted</source>
        <translation>преобразовано: %L1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%L1 already in the target</source>
        <translation>уже в целевой кодировке: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 failed</source>
        <translation>с ошибкой: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 skipped (not text)</source>
        <translation>пропущено (не текст): %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 listed twice</source>
        <translation>1 указан дважды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 listed more than once</source>
        <translation>указано несколько раз: %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%L1 not converted</source>
        <translation>не преобразовано: %L1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No file is checked: nothing converted</source>
        <translation>Ни один файл не отмечен: ничего не преобразовано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file: %1</source>
        <translation>1 файл: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 files: %2</source>
        <translation>Файлов: %L1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped. </source>
        <translation>Остановлено. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open report</source>
        <translation>Открыть отчёт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report: %1</source>
        <translation>Отчёт: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - no report: %1</source>
        <translation> — нет отчёта: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No report could be written: %1</source>
        <translation>Не удалось записать отчёт: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at %1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the file converted %1 to %2?</source>
        <translation>Вернуть файл, преобразованный %1 в %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put back the %L1 files converted %2 to %3?</source>
        <translation>Вернуть файлы (%L1), преобразованные %2 в %3?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files changed since are left as they are.</source>
        <translation>Файлы, изменённые с тех пор, останутся как есть.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>changed since the run</source>
        <translation>изменён после запуска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gone since the run</source>
        <translation>исчез после запуска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing kept to put back</source>
        <translation>нечего возвращать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not be put back</source>
        <translation>не удалось вернуть</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored</source>
        <translation>Восстановлен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As it was before the run</source>
        <translation>Как было до запуска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left: %1</source>
        <translation>Оставлен: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restored: it holds again what it held before the run</source>
        <translation>Восстановлен: в нём снова то, что было до запуска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left as it is: it held what it held before the run</source>
        <translation>Оставлен как есть: в нём было то, что до запуска</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not put back, left as it is: %1 (undoing the run again tries it again)</source>
        <translation>Не возвращён, оставлен как есть: %1 (повторная отмена запуска попробует снова)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not put back, left as it is: %1</source>
        <translation>Не возвращён, оставлен как есть: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undone: %L1 restored</source>
        <translation>Отменено: восстановлено %L1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%L1 %2</source>
        <translation>%2: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %L1 left (%2)</source>
        <translation>, оставлено %L1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %L1 of %L2: %3</source>
        <translation>Файл %L1 из %L2: %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%L1 of %L2 files</source>
        <translation>Файлов: %L1 из %L2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1% - %2</source>
        <translation>%1% — %2</translation>
    </message>
</context>
<context>
    <name>trovane::app::TAddFolderDialog</name>
    <message>
        <location filename="../src/window/addfolderdialog.cpp" line="+32"/>
        <location line="+51"/>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Browse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles (*.srt *.sub *.ass *.ssa *.vtt)</source>
        <translation>Субтитры (*.srt *.sub *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables (*.csv *.tsv)</source>
        <translation>Таблицы (*.csv *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</source>
        <translation>Исходный код (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name patterns, separated by spaces or semicolons</source>
        <translation>Шаблоны имён через пробел или точку с запятой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;subfolders</source>
        <translation>&amp;Включать подпапки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden folders and links to folders are left out</source>
        <translation>Скрытые папки и ссылки на папки пропускаются</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Папка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;iles:</source>
        <translation>&amp;Файлы:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
</context>
<context>
    <name>trovane::app::TEncodingBox</name>
    <message>
        <location filename="../src/window/encodingbox.cpp" line="+34"/>
        <source>ANSI: this system&apos;s character set, %1 with its mark</source>
        <translation>ANSI: набор символов этой системы, %1 с меткой порядка байтов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANSI: this system&apos;s character set, %1</source>
        <translation>ANSI: набор символов этой системы, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII: 7-bit ASCII; other characters become look-alikes or &quot;?&quot;</source>
        <translation>ASCII: 7-битный ASCII; другие символы заменяются похожими или «?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode: UTF-16 little-endian with FF FE</source>
        <translation>Unicode: UTF-16 little-endian с FF FE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode Big Endian: UTF-16 big-endian with FE FF</source>
        <translation>Unicode Big Endian: UTF-16 big-endian с FE FF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-8: UTF-8 with its mark EF BB BF</source>
        <translation>UTF-8: UTF-8 с меткой EF BB BF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-7: UTF-7, without a mark</source>
        <translation>UTF-7: UTF-7 без метки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every line ends in CR LF.</source>
        <translation>Каждая строка заканчивается CR LF.</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListBox</name>
    <message>
        <location filename="../src/window/filelistbox.cpp" line="+300"/>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListModel</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+85"/>
        <source>Only checked files are converted</source>
        <translation>Преобразуются только отмеченные файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size before the run</source>
        <translation>Размер до запуска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size after the run</source>
        <translation>Размер после запуска</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checked</source>
        <translation>Отмечен</translation>
    </message>
</context>
<context>
    <name>trovane::app::TMainForm</name>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="+77"/>
        <source>Remove the file from the list?</source>
        <translation>Убрать файл из списка?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all %L1 files from the list?</source>
        <translation>Убрать все файлы (%L1) из списка?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The results of the last run go with them.</source>
        <translation>Результаты последнего запуска уйдут вместе с ними.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files themselves stay as they are.</source>
        <translation>Сами файлы останутся как есть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Files:</source>
        <translation>&amp;Файлы:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add File(s)...</source>
        <translation>&amp;Добавить файлы...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sho&amp;w:</source>
        <translation>Пока&amp;зать:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/window/mainformrun.cpp" line="+59"/>
        <source>&amp;Start!</source>
        <translation>&amp;Старт!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The files to convert; only checked ones are</source>
        <translation>Файлы для преобразования; преобразуются только отмеченные</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which files the list shows</source>
        <translation>Какие файлы показывает список</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encoding the files are rewritten in</source>
        <translation>Кодировка, в которой перезаписываются файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Checked</source>
        <translation>Убрать отмеченные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Run...</source>
        <translation>Отменить последний запуск...</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Trovane %1 rewrites text files in another encoding. </source>
        <translation>Trovane %1 перезаписывает текстовые файлы в другой кодировке. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the help</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>No program could open the help page. It is at
%1</source>
        <translation>Ни одна программа не смогла открыть страницу справки. Она находится здесь:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page is not installed; it belongs at
%1</source>
        <translation>Страница справки не установлена; её место здесь:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report is at
%1</source>
        <translation>Отчёт находится здесь:
%1</translation>
    </message>
    <message>
        <location filename="../src/window/mainformclose.cpp" line="+28"/>
        <source>The run will be stopped; the file being converted is left as it was.
Do you really want to exit?</source>
        <translation>Запуск будет остановлен; преобразуемый файл останется как был.
Действительно выйти?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you really want to exit?</source>
        <translation>Действительно выйти?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <location filename="../src/window/mainformrun.cpp" line="-26"/>
        <source>The run could not be started: the system has no thread to spare.</source>
        <translation>Не удалось начать запуск: в системе нет свободного потока.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop</source>
        <translation>Ст&amp;оп</translation>
    </message>
    <message>
        <location filename="../src/window/mainformfolder.cpp" line="+52"/>
        <source>The folder could not be added: the system has no thread to spare.</source>
        <translation>Не удалось добавить папку: в системе нет свободного потока.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Adding the files of %1...</source>
        <translation>Добавляются файлы из %1...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adding the files of %1: %L2 so far</source>
        <translation>Добавляются файлы из %1: пока %L2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped: %L1 files of %2 added</source>
        <translation>Остановлено: добавлено файлов из %2: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 files of %2 added</source>
        <translation>Добавлено файлов из %2: %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> - %L1 folders could not be read</source>
        <translation> — не удалось прочитать папок: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read:</source>
        <translation>Не прочитаны:</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+35"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No run to undo.</source>
        <translation>Нет запуска для отмены.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This run can no longer be undone: it was undone already, or what it kept has been let go.</source>
        <translation>Этот запуск больше нельзя отменить: он уже отменён или сохранённое для него удалено.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo the Run</source>
        <translation>Отмена запуска</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить запуск</translation>
    </message>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="-406"/>
        <location filename="../src/window/mainformundo.cpp" line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;ена</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+13"/>
        <source>The undo could not be started: the system has no thread to spare.</source>
        <translation>Не удалось начать отмену: в системе нет свободного потока.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Putting the files of the run back...</source>
        <translation>Файлы запуска возвращаются на место...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The undo ended early: %1</source>
        <translation>Отмена прервалась: %1</translation>
    </message>
</context>
<context>
    <name>trovane::app::TProgressLine</name>
    <message>
        <location filename="../src/window/progressline.cpp" line="+22"/>
        <source>File being converted</source>
        <translation>Преобразуемый файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress of the run</source>
        <translation>Ход запуска</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TReadAsMenu</name>
    <message>
        <location filename="../src/window/readasmenu.cpp" line="+46"/>
        <source>&amp;Read As</source>
        <translation>&amp;Читать как</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Определить</translation>
    </message>
</context>
</TS>
