<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/window/filelistcolumns.cpp" line="+13"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>変換前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>変換後</translation>
    </message>
    <message>
        <location filename="../src/window/filelistfilter.cpp" line="+12"/>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With replaced characters</source>
        <translation>置換された文字あり</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <location filename="../src/window/listresults.cpp" line="+84"/>
        <source>%L1 B</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <location filename="../src/core/text/encodinggroups.cpp" line="+58"/>
        <source>Western</source>
        <translation>西欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>中欧</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>キリル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>バルト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese Traditional</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korean</source>
        <translation>韓国語</translation>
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
        <translation>1 バイト</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/window/resulttexts.cpp" line="+0"/>
        <source>%L1 bytes</source>
        <translation>%L1 バイト</translation>
    </message>
    <message>
        <location filename="../src/window/resulttexts.cpp" line="+29"/>
        <source>%1: left as it was</source>
        <translation>%1: 元のままにしました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 character</source>
        <translation>1 文字</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 characters</source>
        <translation>%L1 文字</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+53"/>
        <source>Not converted: the run was stopped</source>
        <translation>変換されていません: 実行が停止されました</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Skipped, left as it was: %1</source>
        <translation>スキップして元のままにしました: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not converted, left as it was: %1</source>
        <translation>変換せず元のままにしました: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Same file as %1: converted once</source>
        <translation>%1 と同じファイル: 一度だけ変換しました</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Converted: %1 before, %L2 after</source>
        <translation>変換済み: 変換前 %1、変換後 %L2 バイト</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 character the target lacks was replaced</source>
        <translation>変換先にない 1 文字を置き換えました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 characters the target lacks were replaced</source>
        <translation>変換先にない %L1 文字を置き換えました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its new content is in place, but a crash of the system may yet lose it: %1</source>
        <translation>新しい内容は配置済みですが、システムがクラッシュすると失われる可能性があります: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Converted without a way back: %1</source>
        <translation>元に戻せない状態で変換しました: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An interrupted rewrite of it was finished first</source>
        <translation>先に中断された書き換えを完了しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read as %1</source>
        <translation>%1 として読み込み</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Converted without a way back</source>
        <translation>元に戻せない状態で変換</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 replaced, without a way back</source>
        <translation>%1 を置換、元に戻せません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 replaced</source>
        <translation>%1 を置換</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converted, not safely on disk</source>
        <translation>変換済み、ディスクへの保存は未確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: binary</source>
        <translation>スキップ: バイナリ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Binary: will be skipped</source>
        <translation>バイナリ: スキップします</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already in the target</source>
        <translation>すでに変換先と同じ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 the target lacks</source>
        <translation>変換先にない %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%L1 with replaced characters</source>
        <translation>置換された文字あり %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 not safely on disk</source>
        <translation>ディスクへの保存が未確定 %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 without a way back</source>
        <translation>元に戻せない %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>%L1 converted</source>
        <translation>変換済み %L1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%L1 already in the target</source>
        <translation>すでに変換先と同じ %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 failed</source>
        <translation>失敗 %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 skipped (not text)</source>
        <translation>スキップ (テキストではない) %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 listed twice</source>
        <translation>二重に登録 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 listed more than once</source>
        <translation>複数回登録 %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%L1 not converted</source>
        <translation>未変換 %L1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No file is checked: nothing converted</source>
        <translation>チェックされたファイルがありません: 何も変換していません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file: %1</source>
        <translation>1 ファイル: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 files: %2</source>
        <translation>%L1 ファイル: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped. </source>
        <translation>停止しました。 </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open report</source>
        <translation>レポートを開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report: %1</source>
        <translation>レポート: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - no report: %1</source>
        <translation> - レポートなし: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No report could be written: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at %1</source>
        <translation>%1 に</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the file converted %1 to %2?</source>
        <translation>%1 に %2 へ変換したファイルを元に戻しますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put back the %L1 files converted %2 to %3?</source>
        <translation>%2 に %3 へ変換した %L1 個のファイルを元に戻しますか?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files changed since are left as they are.</source>
        <translation>その後に変更されたファイルはそのままにします。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>changed since the run</source>
        <translation>実行後に変更されました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gone since the run</source>
        <translation>実行後に削除されました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing kept to put back</source>
        <translation>元に戻す内容が保存されていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not be put back</source>
        <translation>元に戻せませんでした</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As it was before the run</source>
        <translation>実行前のまま</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left: %1</source>
        <translation>そのまま: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restored: it holds again what it held before the run</source>
        <translation>復元済み: 実行前の内容に戻りました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left as it is: it held what it held before the run</source>
        <translation>そのまま: 実行前の内容のままでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not put back, left as it is: %1 (undoing the run again tries it again)</source>
        <translation>元に戻さずそのままにしました: %1 (もう一度実行を元に戻すと再試行します)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not put back, left as it is: %1</source>
        <translation>元に戻さずそのままにしました: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undone: %L1 restored</source>
        <translation>元に戻しました: %L1 個を復元</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%L1 %2</source>
        <translation>%2 %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %L1 left (%2)</source>
        <translation>、%L1 個はそのまま (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %L1 of %L2: %3</source>
        <translation>ファイル %L1/%L2: %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%L1 of %L2 files</source>
        <translation>%L1/%L2 ファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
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
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles (*.srt *.sub *.ass *.ssa *.vtt)</source>
        <translation>字幕 (*.srt *.sub *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables (*.csv *.tsv)</source>
        <translation>表 (*.csv *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</source>
        <translation>ソースコード (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name patterns, separated by spaces or semicolons</source>
        <translation>名前のパターン。スペースまたはセミコロンで区切ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;subfolders</source>
        <translation>サブフォルダーを含める(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden folders and links to folders are left out</source>
        <translation>隠しフォルダーとフォルダーへのリンクは除かれます</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder:</source>
        <translation>フォルダー(&amp;F):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;iles:</source>
        <translation>ファイル(&amp;I):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
</context>
<context>
    <name>trovane::app::TEncodingBox</name>
    <message>
        <location filename="../src/window/encodingbox.cpp" line="+34"/>
        <source>ANSI: this system&apos;s character set, %1 with its mark</source>
        <translation>ANSI: このシステムの文字セット、マーク付き %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANSI: this system&apos;s character set, %1</source>
        <translation>ANSI: このシステムの文字セット、%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII: 7-bit ASCII; other characters become look-alikes or &quot;?&quot;</source>
        <translation>ASCII: 7 ビット ASCII。その他の文字は似た文字か &quot;?&quot; になります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode: UTF-16 little-endian with FF FE</source>
        <translation>Unicode: FF FE 付き UTF-16 リトルエンディアン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode Big Endian: UTF-16 big-endian with FE FF</source>
        <translation>Unicode Big Endian: FE FF 付き UTF-16 ビッグエンディアン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-8: UTF-8 with its mark EF BB BF</source>
        <translation>UTF-8: マーク EF BB BF 付き UTF-8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-7: UTF-7, without a mark</source>
        <translation>UTF-7: マークなし UTF-7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every line ends in CR LF.</source>
        <translation>各行は CR LF で終わります。</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListBox</name>
    <message>
        <location filename="../src/window/filelistbox.cpp" line="+300"/>
        <source>Checking...</source>
        <translation>確認中...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListModel</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+85"/>
        <source>Only checked files are converted</source>
        <translation>チェックしたファイルだけが変換されます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size before the run</source>
        <translation>実行前のサイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size after the run</source>
        <translation>実行後のサイズ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checked</source>
        <translation>チェック</translation>
    </message>
</context>
<context>
    <name>trovane::app::TMainForm</name>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="+77"/>
        <source>Remove the file from the list?</source>
        <translation>ファイルを一覧から削除しますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all %L1 files from the list?</source>
        <translation>%L1 個のファイルをすべて一覧から削除しますか?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The results of the last run go with them.</source>
        <translation>前回の実行結果も一緒に消えます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files themselves stay as they are.</source>
        <translation>ファイル自体はそのままです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the List</source>
        <translation>一覧を消去</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Files:</source>
        <translation>ファイル(&amp;F):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add File(s)...</source>
        <translation>ファイルを追加(&amp;A)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sho&amp;w:</source>
        <translation>表示(&amp;W):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encoding:</source>
        <translation>エンコーディング(&amp;E):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/window/mainformrun.cpp" line="+59"/>
        <source>&amp;Start!</source>
        <translation>開始(&amp;S)!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The files to convert; only checked ones are</source>
        <translation>変換するファイル。チェックしたものだけが変換されます</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Encoding</source>
        <translation>エンコーディング</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which files the list shows</source>
        <translation>一覧に表示するファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encoding the files are rewritten in</source>
        <translation>ファイルを書き換えるエンコーディング</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Checked</source>
        <translation>チェックしたものを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Run...</source>
        <translation>前回の実行を元に戻す...</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Trovane %1 rewrites text files in another encoding. </source>
        <translation>Trovane %1 はテキストファイルを別のエンコーディングで書き換えます。 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the help</source>
        <translation>ヘルプを読む</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>No program could open the help page. It is at
%1</source>
        <translation>ヘルプページを開けるプログラムがありませんでした。ヘルプページの場所:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page is not installed; it belongs at
%1</source>
        <translation>ヘルプページがインストールされていません。本来の場所:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report is at
%1</source>
        <translation>レポートの場所:
%1</translation>
    </message>
    <message>
        <location filename="../src/window/mainformclose.cpp" line="+28"/>
        <source>The run will be stopped; the file being converted is left as it was.
Do you really want to exit?</source>
        <translation>実行を停止します。変換中のファイルは元のままです。
本当に終了しますか?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you really want to exit?</source>
        <translation>本当に終了しますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/window/mainformrun.cpp" line="-26"/>
        <source>The run could not be started: the system has no thread to spare.</source>
        <translation>実行を開始できませんでした: システムに空いているスレッドがありません。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/window/mainformfolder.cpp" line="+52"/>
        <source>The folder could not be added: the system has no thread to spare.</source>
        <translation>フォルダーを追加できませんでした: システムに空いているスレッドがありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Adding the files of %1...</source>
        <translation>%1 のファイルを追加しています...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adding the files of %1: %L2 so far</source>
        <translation>%1 のファイルを追加しています: これまでに %L2 ファイル</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped: %L1 files of %2 added</source>
        <translation>停止しました: %2 から %L1 ファイルを追加しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 files of %2 added</source>
        <translation>%2 から %L1 ファイルを追加しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> - %L1 folders could not be read</source>
        <translation> - %L1 フォルダーを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read:</source>
        <translation>読み込めなかったフォルダー:</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+35"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No run to undo.</source>
        <translation>元に戻す実行がありません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This run can no longer be undone: it was undone already, or what it kept has been let go.</source>
        <translation>この実行はもう元に戻せません: すでに元に戻したか、保存していた内容が解放されました。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo the Run</source>
        <translation>実行を元に戻す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="-406"/>
        <location filename="../src/window/mainformundo.cpp" line="+1"/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+13"/>
        <source>The undo could not be started: the system has no thread to spare.</source>
        <translation>元に戻す処理を開始できませんでした: システムに空いているスレッドがありません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Putting the files of the run back...</source>
        <translation>実行したファイルを元に戻しています...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The undo ended early: %1</source>
        <translation>元に戻す処理が途中で終了しました: %1</translation>
    </message>
</context>
<context>
    <name>trovane::app::TProgressLine</name>
    <message>
        <location filename="../src/window/progressline.cpp" line="+22"/>
        <source>File being converted</source>
        <translation>変換中のファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress of the run</source>
        <translation>実行の進行状況</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TReadAsMenu</name>
    <message>
        <location filename="../src/window/readasmenu.cpp" line="+46"/>
        <source>&amp;Read As</source>
        <translation>読み込み方法(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>自動検出</translation>
    </message>
</context>
</TS>
