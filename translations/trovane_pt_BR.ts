<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/window/filelistcolumns.cpp" line="+13"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <location filename="../src/window/filelistfilter.cpp" line="+12"/>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With replaced characters</source>
        <translation>Com caracteres substituídos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Ignorados</translation>
    </message>
    <message>
        <location filename="../src/window/listresults.cpp" line="+84"/>
        <source>%L1 B</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <location filename="../src/core/text/encodinggroups.cpp" line="+58"/>
        <source>Western</source>
        <translation>Ocidental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Europa Central</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese Traditional</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korean</source>
        <translation>Coreano</translation>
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
        <translation>%L1 bytes</translation>
    </message>
    <message>
        <location filename="../src/window/resulttexts.cpp" line="+29"/>
        <source>%1: left as it was</source>
        <translation>%1: deixado como estava</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 character</source>
        <translation>1 caractere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 characters</source>
        <translation>%L1 caracteres</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+53"/>
        <source>Not converted: the run was stopped</source>
        <translation>Não convertido: a execução foi interrompida</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Skipped, left as it was: %1</source>
        <translation>Ignorado, deixado como estava: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not converted, left as it was: %1</source>
        <translation>Não convertido, deixado como estava: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Same file as %1: converted once</source>
        <translation>Mesmo arquivo que %1: convertido uma vez</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Converted: %1 before, %L2 after</source>
        <translation>Convertido: %1 antes, %L2 bytes depois</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 character the target lacks was replaced</source>
        <translation>1 caractere que falta no destino foi substituído</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 characters the target lacks were replaced</source>
        <translation>%L1 caracteres que faltam no destino foram substituídos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its new content is in place, but a crash of the system may yet lose it: %1</source>
        <translation>O novo conteúdo está no lugar, mas uma falha do sistema ainda pode perdê-lo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Converted without a way back: %1</source>
        <translation>Convertido sem volta: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An interrupted rewrite of it was finished first</source>
        <translation>Uma regravação interrompida dele foi concluída antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read as %1</source>
        <translation>Lido como %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Converted without a way back</source>
        <translation>Convertido sem volta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 replaced, without a way back</source>
        <translation>%1 substituídos, sem volta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 replaced</source>
        <translation>%1 substituídos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converted, not safely on disk</source>
        <translation>Convertido, sem garantia de estar no disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: binary</source>
        <translation>Ignorado: binário</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Binary: will be skipped</source>
        <translation>Binário: será ignorado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be read: %1</source>
        <translation>Não pode ser lido: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already in the target</source>
        <translation>já está no destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 the target lacks</source>
        <translation>%1 que faltam no destino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%L1 with replaced characters</source>
        <translation>%L1 com caracteres substituídos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 not safely on disk</source>
        <translation>%L1 sem garantia de estar no disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 without a way back</source>
        <translation>%L1 sem volta</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>%L1 converted</source>
        <translation>%L1 convertidos</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%L1 already in the target</source>
        <translation>%L1 já no destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 failed</source>
        <translation>%L1 com falha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 skipped (not text)</source>
        <translation>%L1 ignorados (não são texto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 listed twice</source>
        <translation>1 listado duas vezes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 listed more than once</source>
        <translation>%L1 listados mais de uma vez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%L1 not converted</source>
        <translation>%L1 não convertidos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No file is checked: nothing converted</source>
        <translation>Nenhum arquivo está marcado: nada foi convertido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file: %1</source>
        <translation>1 arquivo: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 files: %2</source>
        <translation>%L1 arquivos: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped. </source>
        <translation>Interrompido. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open report</source>
        <translation>Abrir relatório</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report: %1</source>
        <translation>O relatório: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - no report: %1</source>
        <translation> - sem relatório: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No report could be written: %1</source>
        <translation>Não foi possível gravar nenhum relatório: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at %1</source>
        <translation>às %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1 %2</source>
        <translation>em %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put back the file converted %1 to %2?</source>
        <translation>Devolver o arquivo convertido %1 para %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put back the %L1 files converted %2 to %3?</source>
        <translation>Devolver os %L1 arquivos convertidos %2 para %3?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files changed since are left as they are.</source>
        <translation>Arquivos alterados desde então ficam como estão.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>changed since the run</source>
        <translation>alterado desde a execução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gone since the run</source>
        <translation>sumiu desde a execução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing kept to put back</source>
        <translation>nada guardado para devolver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not be put back</source>
        <translation>não pôde ser devolvido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As it was before the run</source>
        <translation>Como estava antes da execução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left: %1</source>
        <translation>Deixado: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restored: it holds again what it held before the run</source>
        <translation>Restaurado: contém de novo o que continha antes da execução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left as it is: it held what it held before the run</source>
        <translation>Deixado como está: continha o que continha antes da execução</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not put back, left as it is: %1 (undoing the run again tries it again)</source>
        <translation>Não devolvido, deixado como está: %1 (desfazer a execução de novo tenta outra vez)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not put back, left as it is: %1</source>
        <translation>Não devolvido, deixado como está: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undone: %L1 restored</source>
        <translation>Desfeito: %L1 restaurados</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%L1 %2</source>
        <translation>%L1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %L1 left (%2)</source>
        <translation>, %L1 deixados (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %L1 of %L2: %3</source>
        <translation>Arquivo %L1 de %L2: %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%L1 of %L2 files</source>
        <translation>%L1 de %L2 arquivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocurar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles (*.srt *.sub *.ass *.ssa *.vtt)</source>
        <translation>Legendas (*.srt *.sub *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables (*.csv *.tsv)</source>
        <translation>Tabelas (*.csv *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</source>
        <translation>Código-fonte (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name patterns, separated by spaces or semicolons</source>
        <translation>Padrões de nome, separados por espaços ou ponto e vírgula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;subfolders</source>
        <translation>Incluir &amp;subpastas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden folders and links to folders are left out</source>
        <translation>Pastas ocultas e links para pastas são deixados de fora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;iles:</source>
        <translation>&amp;Arquivos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>A&amp;dicionar</translation>
    </message>
</context>
<context>
    <name>trovane::app::TEncodingBox</name>
    <message>
        <location filename="../src/window/encodingbox.cpp" line="+34"/>
        <source>ANSI: this system&apos;s character set, %1 with its mark</source>
        <translation>ANSI: o conjunto de caracteres deste sistema, %1 com sua marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANSI: this system&apos;s character set, %1</source>
        <translation>ANSI: o conjunto de caracteres deste sistema, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII: 7-bit ASCII; other characters become look-alikes or &quot;?&quot;</source>
        <translation>ASCII: ASCII de 7 bits; outros caracteres viram parecidos ou &quot;?&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode: UTF-16 little-endian with FF FE</source>
        <translation>Unicode: UTF-16 little-endian com FF FE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unicode Big Endian: UTF-16 big-endian with FE FF</source>
        <translation>Unicode Big Endian: UTF-16 big-endian com FE FF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-8: UTF-8 with its mark EF BB BF</source>
        <translation>UTF-8: UTF-8 com sua marca EF BB BF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UTF-7: UTF-7, without a mark</source>
        <translation>UTF-7: UTF-7, sem marca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every line ends in CR LF.</source>
        <translation>Cada linha termina em CR LF.</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListBox</name>
    <message>
        <location filename="../src/window/filelistbox.cpp" line="+300"/>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TFileListModel</name>
    <message>
        <location filename="../src/window/filelistmodel.cpp" line="+85"/>
        <source>Only checked files are converted</source>
        <translation>Só os arquivos marcados são convertidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size before the run</source>
        <translation>Tamanho antes da execução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size after the run</source>
        <translation>Tamanho depois da execução</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checked</source>
        <translation>Marcado</translation>
    </message>
</context>
<context>
    <name>trovane::app::TMainForm</name>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="+77"/>
        <source>Remove the file from the list?</source>
        <translation>Remover o arquivo da lista?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all %L1 files from the list?</source>
        <translation>Remover todos os %L1 arquivos da lista?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The results of the last run go with them.</source>
        <translation>Os resultados da última execução vão junto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files themselves stay as they are.</source>
        <translation>Os próprios arquivos ficam como estão.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the List</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Files:</source>
        <translation>&amp;Arquivos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add File(s)...</source>
        <translation>A&amp;dicionar arquivo(s)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sho&amp;w:</source>
        <translation>E&amp;xibir:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codificação:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/window/mainformrun.cpp" line="+59"/>
        <source>&amp;Start!</source>
        <translation>&amp;Iniciar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The files to convert; only checked ones are</source>
        <translation>Os arquivos a converter; só os marcados são convertidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>Show</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which files the list shows</source>
        <translation>Quais arquivos a lista mostra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encoding the files are rewritten in</source>
        <translation>A codificação em que os arquivos são regravados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck All</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove Checked</source>
        <translation>Remover marcados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Run...</source>
        <translation>Desfazer a última execução...</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Trovane %1 rewrites text files in another encoding. </source>
        <translation>Trovane %1 regrava arquivos de texto em outra codificação. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the help</source>
        <translation>Ler a ajuda</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>No program could open the help page. It is at
%1</source>
        <translation>Nenhum programa conseguiu abrir a página de ajuda. Ela está em
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page is not installed; it belongs at
%1</source>
        <translation>A página de ajuda não está instalada; ela deveria estar em
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report is at
%1</source>
        <translation>O relatório está em
%1</translation>
    </message>
    <message>
        <location filename="../src/window/mainformclose.cpp" line="+28"/>
        <source>The run will be stopped; the file being converted is left as it was.
Do you really want to exit?</source>
        <translation>A execução será interrompida; o arquivo em conversão fica como estava.
Deseja mesmo sair?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you really want to exit?</source>
        <translation>Deseja mesmo sair?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <location filename="../src/window/mainformrun.cpp" line="-26"/>
        <source>The run could not be started: the system has no thread to spare.</source>
        <translation>Não foi possível iniciar a execução: o sistema não tem nenhuma thread livre.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location filename="../src/window/mainformfolder.cpp" line="+52"/>
        <source>The folder could not be added: the system has no thread to spare.</source>
        <translation>Não foi possível adicionar a pasta: o sistema não tem nenhuma thread livre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location filename="../src/window/mainformrun.cpp" line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Adding the files of %1...</source>
        <translation>Adicionando os arquivos de %1...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adding the files of %1: %L2 so far</source>
        <translation>Adicionando os arquivos de %1: %L2 até agora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped: %L1 files of %2 added</source>
        <translation>Interrompido: %L1 arquivos de %2 adicionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 files of %2 added</source>
        <translation>%L1 arquivos de %2 adicionados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> - %L1 folders could not be read</source>
        <translation> - não foi possível ler %L1 pastas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read:</source>
        <translation>Não lidas:</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+35"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No run to undo.</source>
        <translation>Nenhuma execução para desfazer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This run can no longer be undone: it was undone already, or what it kept has been let go.</source>
        <translation>Esta execução não pode mais ser desfeita: já foi desfeita, ou o que ela guardou foi descartado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo the Run</source>
        <translation>Desfazer a execução</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location filename="../src/window/frmMainForm.cpp" line="-406"/>
        <location filename="../src/window/mainformundo.cpp" line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/window/mainformundo.cpp" line="+13"/>
        <source>The undo could not be started: the system has no thread to spare.</source>
        <translation>Não foi possível iniciar o desfazer: o sistema não tem nenhuma thread livre.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Putting the files of the run back...</source>
        <translation>Devolvendo os arquivos da execução...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The undo ended early: %1</source>
        <translation>O desfazer terminou antes do fim: %1</translation>
    </message>
</context>
<context>
    <name>trovane::app::TProgressLine</name>
    <message>
        <location filename="../src/window/progressline.cpp" line="+22"/>
        <source>File being converted</source>
        <translation>Arquivo em conversão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress of the run</source>
        <translation>Progresso da execução</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stopping...</source>
        <translation>Interrompendo...</translation>
    </message>
</context>
<context>
    <name>trovane::app::TReadAsMenu</name>
    <message>
        <location filename="../src/window/readasmenu.cpp" line="+46"/>
        <source>&amp;Read As</source>
        <translation>&amp;Ler como</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
</context>
</TS>
