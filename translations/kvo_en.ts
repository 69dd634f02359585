<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>calc</name>
    <message>
        <source>дюйм</source>
        <translation>in</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>ekscentr</name>
    <message>
        <source>Программа Kvo_EKSCENTR строит развертку эксцентричного перехода с круглого сечения на круглое: оси меньшего и большего концов смещены одна относительно другой (чаще всего переход плоский с одной стороны). Развертка точная, по нейтральному слою листа; ее можно вырезать на станке, напечатать шаблоном в натуральную величину или разметить на листе по таблице точек. Припуски на швы, фальцы и резку в развертку не входят, их задают при экспорте.<byte value="xd"/><byte value="xd"/>РАЗМЕРЫ. Толщина листа S, меньший диаметр Dv, больший диаметр Dn и высота H - в миллиметрах, наружные, с точкой как десятичным разделителем (как в программе Kvo_MOLTEVANIR). Развертка, результаты и таблица пересчитываются при каждом изменении; если размер не подходит, красным написано, что исправить.<byte value="xd"/><byte value="xd"/>СМЕЩЕНИЕ ОСЕЙ e - расстояние в миллиметрах между осями меньшего и большего концов, от 0 до 10·Dn. При e = 0 переход обычный, концентричный.<byte value="xd"/><byte value="xd"/>ПЛОСКИЙ С ОДНОЙ СТОРОНЫ - смещение равно (Dn - Dv)/2: с одной стороны образующая перпендикулярна обоим концам, и эта сторона перехода плоская. Поле смещения тогда недоступно и показывает это смещение; если снять отметку, в поле вернется введенное раньше значение.<byte value="xd"/><byte value="xd"/>ШОВ - образующая, по которой развертка разрезана и по которой свернутый переход сваривают. &quot;По короткой образующей&quot; - по самой короткой образующей (у плоского перехода она лежит на плоской стороне), &quot;по длинной образующей&quot; - по самой длинной, с противоположной стороны. Выбирайте по тому, где на изделии должен быть шов.<byte value="xd"/><byte value="xd"/>ТОЧЕК РАЗМЕТКИ - на сколько равных углов вокруг оси делятся концы: через каждую точку проходит образующая.<byte value="xd"/><byte value="xd"/>ТАБЛИЦА ТОЧЕК. Каждая строка - одна образующая. Координаты - в мм, в системе развертки: ноль в середине нижнего края заготовки, X вправо, Y вверх, как в файлах экспорта.<byte value="xd"/> № - номер образующей, от 0 у шва;<byte value="xd"/> угол° - угол вокруг оси перехода, отсчитанный от шва, в градусах;<byte value="xd"/> образующая - длина образующей между кромками, мм;<byte value="xd"/> большая X, Y - точка образующей на кромке большего конца;<byte value="xd"/> малая X, Y - точка образующей на кромке меньшего конца;<byte value="xd"/> хорда б., хорда м. - расстояние по прямой до точки следующей строки на большой и на малой кромке, мм: ими удобно проверить разметку циркулем.<byte value="xd"/>Последняя строка (360°) повторяет первую: это та же образующая шва на другом краю развертки, поэтому хорд у нее нет. Соединив точки каждой кромки плавной линией, а крайние точки кромок - прямыми, получают контур развертки.<byte value="xd"/><byte value="xd"/>ЗАМЫКАНИЕ КРОМОК (длина - π·D) - длина каждой кромки развертки, как ее записывают файлы, минус длина окружности по нейтральному слою. Это проверка точности: несколько сотых миллиметра означают, что кромки при сворачивании сомкнутся; заметно большее число - повод проверить размеры.<byte value="xd"/><byte value="xd"/>ЭКСПОРТ. Кнопка &quot;Экспорт…&quot; (доступна, когда развертка построена) открывает окно экспорта: DXF для резки на станке с ЧПУ, SVG для лазера и графических программ, PDF-шаблон в натуральную величину для печати на листах бумаги и PDF-карта раскроя с таблицами. Там же задают число частей или подбор по листу, линии гиба, припуски и метки. Файл по умолчанию назван по размерам, например 500x300x400x2_e100.dxf (у плоского перехода - _flat, при шве по длинной образующей - _long). Кнопка OK записывает файл, и под кнопками окна экспорта написано, куда он записан.<byte value="xd"/><byte value="xd"/>Клавиша F1 - эта справка.</source>
        <translation>Kvo_EKSCENTR works out the flat pattern of an eccentric round-to-round reducer: the axes of the small end and the large end are offset from each other (most often the reducer is flat on one side). The pattern is exact, on the neutral diameter of the sheet; it can be cut on a machine, printed as a full-size template or marked out on the sheet from the table of stations. Allowances for seams, laps and cutting are not in the pattern; they are set in the export.<byte value="xd"/><byte value="xd"/>SIZES. Sheet thickness S, smaller diameter Dv, larger diameter Dn and height H, in mm or inches as chosen under &quot;Length units&quot;, outside sizes, with a point as the decimal separator (as in Kvo_MOLTEVANIR). The pattern, the results and the table are worked out again at every change; when a size does not fit, red text says what to correct.<byte value="xd"/><byte value="xd"/>AXIS OFFSET e - the distance between the axes of the small end and the large end, from 0 to 10·Dn. With e = 0 the reducer is an ordinary concentric one.<byte value="xd"/><byte value="xd"/>FLAT ON ONE SIDE - the offset is (Dn - Dv)/2: on one side the line is square to both ends, and that side of the reducer is flat. The offset field is then off and shows this offset; when the box is cleared, the field gets back the value typed before.<byte value="xd"/><byte value="xd"/>SEAM - the line along which the pattern is cut open and along which the rolled reducer is welded. &quot;Along the shortest line&quot; - on the shortest line (on a flat reducer it lies on the flat side), &quot;along the longest line&quot; - on the longest line, on the opposite side. Choose by where the seam must be on the part.<byte value="xd"/><byte value="xd"/>STATIONS - into how many equal angles round the axis the ends are divided: a line runs through each station.<byte value="xd"/><byte value="xd"/>TABLE OF STATIONS. Each row is one line. Coordinates are in the length units chosen, in the pattern&apos;s system: zero in the middle of the bottom edge of the blank, X to the right, Y up, as in the exported files.<byte value="xd"/> No. - the number of the line, 0 at the seam;<byte value="xd"/> angle° - the angle round the axis of the reducer from the seam, in degrees;<byte value="xd"/> line - the length of the line between the edges;<byte value="xd"/> large X, Y - the point of the line on the edge of the large end;<byte value="xd"/> small X, Y - the point of the line on the edge of the small end;<byte value="xd"/> chord L, chord S - the straight distance to the point of the next row on the large and on the small edge: handy for checking the layout with dividers.<byte value="xd"/>The last row (360°) repeats the first: it is the same seam line at the other end of the pattern, so it has no chords. Join the points of each edge with a smooth curve and the end points of the edges with straight lines to get the outline of the pattern.<byte value="xd"/><byte value="xd"/>EDGE CLOSURE (length - π·D) - the length of each edge of the pattern as the files write it, less the circumference on the neutral diameter. This is a check of accuracy: a few hundredths of a millimetre mean the edges will meet when rolled; a clearly larger number is a reason to check the sizes.<byte value="xd"/><byte value="xd"/>EXPORT. The &quot;Export…&quot; button (available once the pattern is worked out) opens the export window: DXF for CNC cutting, SVG for laser and drawing programs, a full-size PDF template for printing on sheets of paper and a PDF job sheet with tables. There you also set the number of pieces or the fit to a sheet, bend lines, allowances and marks. The file is named after the sizes by default, for example 500x300x400x2_e100.dxf (_flat for a reducer flat on one side, _long for a seam along the longest line). OK writes the file, and the export window says under its buttons where it went.<byte value="xd"/><byte value="xd"/>F1 - this help.</translation>
    </message>
    <message>
        <source>Программа Kvo_EKSCENTR<byte value="xd"/>&quot;Развертка эксцентричного перехода с круглого сечения на круглое&quot;.<byte value="xd"/>%1Описание работы программы - по кнопке &quot;Справка&quot; или клавише F1.</source>
        <translation>Kvo_EKSCENTR<byte value="xd"/>&quot;Flat pattern of an eccentric round-to-round reducer&quot;.<byte value="xd"/>%1Help: the &quot;Help&quot; button or the F1 key.</translation>
    </message>
</context>
<context>
    <name>ekscentr::EccentricWindow</name>
    <message>
        <source>считаю…</source>
        <translation>working…</translation>
    </message>
    <message>
        <source>Kvo_EKSCENTR — развертка эксцентричного перехода</source>
        <translation>Kvo_EKSCENTR — flat pattern of an eccentric reducer</translation>
    </message>
    <message>
        <source>плоский с одной стороны</source>
        <translation>flat on one side</translation>
    </message>
    <message>
        <source>по короткой образующей</source>
        <translation>along the shortest line</translation>
    </message>
    <message>
        <source>по длинной образующей</source>
        <translation>along the longest line</translation>
    </message>
    <message>
        <source>Шов</source>
        <translation>Seam</translation>
    </message>
    <message>
        <source>Точек разметки</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Единицы длины</source>
        <translation>Length units</translation>
    </message>
    <message>
        <source>&amp;Экспорт…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Таблица точек разметки</source>
        <translation>Table of stations</translation>
    </message>
    <message>
        <source>Толщина листа S, дюймы</source>
        <translation>Sheet thickness S, in</translation>
    </message>
    <message>
        <source>Толщина листа S, мм</source>
        <translation>Sheet thickness S, mm</translation>
    </message>
    <message>
        <source>Меньший диаметр Dv, дюймы</source>
        <translation>Smaller diameter Dv, in</translation>
    </message>
    <message>
        <source>Меньший диаметр Dv, мм</source>
        <translation>Smaller diameter Dv, mm</translation>
    </message>
    <message>
        <source>Больший диаметр Dn, дюймы</source>
        <translation>Larger diameter Dn, in</translation>
    </message>
    <message>
        <source>Больший диаметр Dn, мм</source>
        <translation>Larger diameter Dn, mm</translation>
    </message>
    <message>
        <source>Высота H, дюймы</source>
        <translation>Height H, in</translation>
    </message>
    <message>
        <source>Высота H, мм</source>
        <translation>Height H, mm</translation>
    </message>
    <message>
        <source>Смещение осей e, дюймы</source>
        <translation>Axis offset e, in</translation>
    </message>
    <message>
        <source>Смещение осей e, мм</source>
        <translation>Axis offset e, mm</translation>
    </message>
    <message>
        <source>«%1» - не число: размеры вводятся цифрами с одной точкой.</source>
        <translation>&quot;%1&quot; is not a number: type sizes in digits with one point.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Смещение: введите число дюймов (цифры и одна точка) от 0 до 10·Dn.</source>
        <translation>Offset: type a number of inches (digits and one point) from 0 to 10·Dn.</translation>
    </message>
    <message>
        <source>Смещение: введите число миллиметров (цифры и одна точка) от 0 до 10·Dn.</source>
        <translation>Offset: type a number of millimetres (digits and one point) from 0 to 10·Dn.</translation>
    </message>
    <message>
        <source>Смещение осей: %1 %9
Угол развертки: %2°
Заготовка: %3 x %4 %9
Образующие: от %5 до %6 %9
Замыкание кромок (длина − π·D): большая %7 %9, малая %8 %9</source>
        <translation>Axis offset: %1 %9
Pattern angle: %2°
Blank: %3 x %4 %9
Lines: from %5 to %6 %9
Edge closure (length − π·D): large end %7 %9, small end %8 %9</translation>
    </message>
    <message>
        <source>Записан файл: %1</source>
        <translation>File written: %1</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Развертка</source>
        <translation>Flat pattern</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Развертка перехода с круглого сечения на круглое</source>
        <translation>Flat pattern of a round-to-round transition</translation>
    </message>
    <message>
        <source>Kvo_MOLTEVANIR: разработка и сопровождение - авторы программы</source>
        <translation>Kvo_MOLTEVANIR: developed and maintained by its authors</translation>
    </message>
    <message>
        <source>Разработчик: авторы программы Kvo_MOLTEVANIR.<byte value="xd"/>Программа распространяется свободно: ее можно копировать<byte value="xd"/>и передавать другим без ограничений и без оплаты,<byte value="xd"/>сохраняя эти сведения о программе.<byte value="xd"/>Результаты работы программы разрешается использовать<byte value="xd"/>в коммерческих целях.<byte value="xd"/>Ввиду возможных ошибок человека и техники разработчик<byte value="xd"/>не несет материальной или иной ответственности за прямой или кос-<byte value="xd"/>венный ущерб, причиненный в результате использования<byte value="xd"/>программы.<byte value="xd"/></source>
        <translation>Developed by the authors of Kvo_MOLTEVANIR.<byte value="xd"/>The program is free: it may be copied<byte value="xd"/>and passed on to others without restriction and without charge,<byte value="xd"/>keeping this information about the program.<byte value="xd"/>The program&apos;s results may be used<byte value="xd"/>for commercial purposes.<byte value="xd"/>As people and machines make mistakes, the developer<byte value="xd"/>accepts no liability, financial or other, for direct or<byte value="xd"/>indirect damage caused by the use of the<byte value="xd"/>program.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Программа Kvo_MOLTEVANIR<byte value="xd"/>&quot;Развертка перехода с круглого сечения на круглое&quot;.<byte value="xd"/>%1При двойном щелчке (double click) по изображению перехода<byte value="xd"/>появится окно с описанием работы программы.</source>
        <translation>Kvo_MOLTEVANIR<byte value="xd"/>&quot;Flat pattern of a round-to-round transition&quot;.<byte value="xd"/>%1Double-click the transition sketch<byte value="xd"/>to see how to use the program.</translation>
    </message>
    <message>
        <source>Программа предназначена для расчета развертки перехода прямого с круглого сечения<byte value="xd"/>на круглое. Развертка не учитывает припуски на фальцы, сварку, резку материала и т. п.<byte value="xd"/> 1. Запустить программу, ввести размеры, определяющие конфигурацию перехода. После ввода<byte value="xd"/>диаметров при одинарном щелчке (one click) по изображению перехода в окне ввода длины<byte value="xd"/>перехода появится размер, оптимальный с точки зрения габаритных размеров и потерь<byte value="xd"/>давления в переходе. Если при вводе размеров допущены ошибки - появятся сообщения<byte value="xd"/>с разъяснениями. Необходимо исправить введенные данные.<byte value="xd"/> 2. После окончания ввода данных нажать кнопку &quot;Рассчитать развертку&quot;. С этого момента<byte value="xd"/>изменять введенные данные становится невозможным.<byte value="xd"/> 3. Появится изображение развертки с исполнительными и габаритными размерами, доста-<byte value="xd"/>точными для построения развертки. Если поместить курсор над величиной половины угла<byte value="xd"/>развертки - можно увидеть подсказку: величина той же половины угла, выраженная в гра-<byte value="xd"/>дусах и минутах. Ниже изображения развертки расположена справочная информация о площади и<byte value="xd"/>массе заготовки и развертки.<byte value="xd"/> 4. Станет доступной кнопка &quot;Файл развертки &quot;по точкам&quot;&quot;. При нажатии на кнопку в папке,<byte value="xd"/>где находится exe-файл программы Kvo_MOLTEVANIR, будет создан файл с расширением .scr<byte value="xd"/>и на кнопке можно будет прочесть имя созданного файла.<byte value="xd"/>Если в открытом окне AutoCADа в пространстве модели созданный файл запустить на выполнение<byte value="xd"/>(в меню AutoCADа: Tools/Run Script... и выбрать scr-файл) - в текущем слое будет построена<byte value="xd"/>развертка перехода. В развертке вместо радиусных линий будут сплайны, соединяющие<byte value="xd"/>промежуточные точки (по 17 точек для каждого сплайна).<byte value="xd"/>Внимание. Если предполагается использовать scr.файл для построения развертки, нужно<byte value="xd"/>предварительно настроить программу:<byte value="xd"/> а) открыть редактором типа &quot;Блокнот&quot; текстовый файл Kvo_ini.txt (редактор Word для<byte value="xd"/>открытия файла не использовать), находящийся в одной с программой папке (файл не удалять,<byte value="xd"/>перемещать вместе с файлом программы)<byte value="xd"/> б) ввести в командную строку Автокада команду _osmode и нажать клавишу &quot;Enter&quot;;<byte value="xd"/> в) в командной строке появится сообщение: Enter new value for OSMODE &lt;...&gt;:<byte value="xd"/>Число в угловых скобках (в данном тексте оно заменено троеточием) определяет набор<byte value="xd"/>объектных привязок (Object Snap) Автокада, установленных пользователем на компьютере;<byte value="xd"/> г) число в угловых скобках ввести вместо числа, содержащегося в файле Kvo_ini.txt.<byte value="xd"/>Файл Kvo_ini.txt сохранить и закрыть. С этого момента программа расчета развертки будет<byte value="xd"/>поддерживать выбранный пользователем набор объектных привязок;<byte value="xd"/> д) нажав клавишу &quot;Esc&quot;, выйти из режима изменения набора объектных привязок Автокада.<byte value="xd"/> Примечание. Число 15359, содержащееся в файле Kvo_ini.txt, поставляемом с программой,<byte value="xd"/>соответствует набору всех объектных привязок Автокада-2005.<byte value="xd"/> 5. Станет доступной кнопка &quot;Новый расчет развертки&quot;. Ее нажатие приведет программу<byte value="xd"/>в состояние, позволяющее ввести данные для нового расчета.<byte value="xd"/> 6. scr-файл можно использовать для разметки развертки конуса &quot;по точкам&quot;:<byte value="xd"/> - открыть файл любым текстовым редактором (или распечатать);<byte value="xd"/> - для построения принята прямоугольная система координат: ноль в середине нижней части<byte value="xd"/>заготовки, вправо - положительные значения Х, влево - отрицательные, вверх - положительные<byte value="xd"/>значения У;<byte value="xd"/> - пары чисел после текста &quot;_spline&quot; являются координатами Х и У промежуточных точек<byte value="xd"/>криволинейных контуров развертки. Разметить криволинейные контуры;<byte value="xd"/> - соединить крайние точки криволинейных контуров развертки (первая точка - с первой,<byte value="xd"/>последняя точка - с последней точкой) прямыми отрезками;<byte value="xd"/> - при необходимости построения  половины (или четверти) развертки можно использовать<byte value="xd"/>координаты девяти (или пяти) точек.</source>
        <translation>The program works out the flat pattern of a straight round-to-round transition<byte value="xd"/>(concentric reducer). The pattern has no allowances for seams, welding, cutting and the like.<byte value="xd"/> 1. Start the program and type the sizes that define the transition. Once the diameters<byte value="xd"/>are typed, a single click on the transition sketch puts into the height field<byte value="xd"/>the height that is best for the overall size and for the pressure loss<byte value="xd"/>in the transition. If a size is wrong, a message says what is wrong.<byte value="xd"/>Correct the sizes typed.<byte value="xd"/> 2. When all sizes are typed, press &quot;Calculate&quot;. From then on<byte value="xd"/>the sizes cannot be changed.<byte value="xd"/> 3. The flat pattern appears with its layout and overall dimensions, enough<byte value="xd"/>to lay it out. Hold the pointer over the half angle of the pattern<byte value="xd"/>to see the same half angle in degrees<byte value="xd"/>and minutes. Under the pattern are the area and the mass of the blank<byte value="xd"/>and of the pattern.<byte value="xd"/> 4. The button for the point file (.scr) becomes available. Pressing it writes, in the folder<byte value="xd"/>the program runs in, a file with the extension .scr,<byte value="xd"/>and the button then shows the name of the file written.<byte value="xd"/>Run the file in AutoCAD&apos;s model space<byte value="xd"/>(AutoCAD menu Tools/Run Script..., choose the .scr file) and the pattern is drawn<byte value="xd"/>on the current layer. In place of the arcs the pattern has splines through<byte value="xd"/>intermediate points (17 points for each spline). The .scr file is always in mm.<byte value="xd"/>Note. Before you draw the pattern from the .scr file,<byte value="xd"/>set the program up once:<byte value="xd"/> a) open the text file Kvo_ini.txt with a plain text editor such as Notepad (not with<byte value="xd"/>Word); it is in the program&apos;s folder (do not delete it,<byte value="xd"/>move it together with the program);<byte value="xd"/> b) type the command _osmode at AutoCAD&apos;s command line and press &quot;Enter&quot;;<byte value="xd"/> c) the command line shows: Enter new value for OSMODE &lt;...&gt;:<byte value="xd"/>The number in the angle brackets (shown here as three dots) stands for the set of<byte value="xd"/>AutoCAD object snaps (Object Snap) set up on this computer;<byte value="xd"/> d) type that number in place of the number in the file Kvo_ini.txt.<byte value="xd"/>Save and close Kvo_ini.txt. From then on the program<byte value="xd"/>keeps the set of object snaps you chose;<byte value="xd"/> e) press &quot;Esc&quot; to leave AutoCAD&apos;s object snap prompt.<byte value="xd"/> Note. The number 15359 in the Kvo_ini.txt that comes with the program<byte value="xd"/>stands for all object snaps of AutoCAD 2005.<byte value="xd"/> 5. The &quot;New calculation&quot; button becomes available. Pressing it<byte value="xd"/>lets you type the sizes for a new calculation.<byte value="xd"/> 6. The .scr file can also be used to mark the pattern out by points:<byte value="xd"/> - open the file in any text editor (or print it);<byte value="xd"/> - the coordinates are rectangular: zero in the middle of the bottom edge of the<byte value="xd"/>blank, X positive to the right and negative to the left, Y positive<byte value="xd"/>upwards;<byte value="xd"/> - the pairs of numbers after &quot;_spline&quot; are the X and Y of the intermediate points<byte value="xd"/>of the pattern&apos;s curved edges. Mark out the curved edges;<byte value="xd"/> - join the end points of the curved edges (first point to first,<byte value="xd"/>last point to last) with straight lines;<byte value="xd"/> - to lay out half (or a quarter) of the pattern, use the coordinates<byte value="xd"/>of nine (or five) points.</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>дюймы</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Единицы длины</source>
        <translation>Length units</translation>
    </message>
    <message>
        <source>Единицы длины: мм или дюймы</source>
        <translation>Length units: mm or inches</translation>
    </message>
</context>
<context>
    <name>ui::ExportDialog</name>
    <message>
        <source>вводятся только цифры и точка</source>
        <translation>digits and a point only</translation>
    </message>
    <message>
        <source>нужно целое число от %1 до %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>нужна длина в дюймах: цифры и одна точка</source>
        <translation>a length in inches: digits and one point</translation>
    </message>
    <message>
        <source>нужна длина в мм: цифры и одна точка</source>
        <translation>a length in mm: digits and one point</translation>
    </message>
    <message>
        <source>нужно больше 0 и не больше %1 %2</source>
        <translation>more than 0 and at most %1 %2</translation>
    </message>
    <message>
        <source>ширина: %1</source>
        <translation>width: %1</translation>
    </message>
    <message>
        <source>высота: %1</source>
        <translation>height: %1</translation>
    </message>
    <message>
        <source>%1: нужно от 0 до %2 %3</source>
        <translation>%1: from 0 to %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>нахлест: не вместе с зазором под сварку</source>
        <translation>lap: not together with a weld gap</translation>
    </message>
    <message>
        <source>зазор под сварку</source>
        <translation>weld gap</translation>
    </message>
    <message>
        <source>нахлест</source>
        <translation>lap</translation>
    </message>
    <message>
        <source>припуск большой кромки</source>
        <translation>large end allowance</translation>
    </message>
    <message>
        <source>припуск малой кромки</source>
        <translation>small end allowance</translation>
    </message>
    <message>
        <source>считаю…</source>
        <translation>working…</translation>
    </message>
    <message>
        <source>Экспорт развертки</source>
        <translation>Export flat pattern</translation>
    </message>
    <message>
        <source>Единицы длины:</source>
        <translation>Length units:</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>DXF — для резки на станке с ЧПУ</source>
        <translation>DXF — for CNC cutting</translation>
    </message>
    <message>
        <source>SVG — для лазера и графических программ</source>
        <translation>SVG — for laser and drawing programs</translation>
    </message>
    <message>
        <source>PDF — шаблон в натуральную величину</source>
        <translation>PDF — full-size template</translation>
    </message>
    <message>
        <source>PDF — карта раскроя</source>
        <translation>PDF — job sheet</translation>
    </message>
    <message>
        <source>Бумага для шаблона:</source>
        <translation>Template paper:</translation>
    </message>
    <message>
        <source>Бумага для шаблона</source>
        <translation>Template paper</translation>
    </message>
    <message>
        <source>Раскрой</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>на</source>
        <comment>split into N pieces</comment>
        <translation>into</translation>
    </message>
    <message>
        <source>Разделить на равные части</source>
        <translation>Split into equal pieces</translation>
    </message>
    <message>
        <source>Число частей</source>
        <translation>Number of pieces</translation>
    </message>
    <message>
        <source>Число частей: целое число от %1 до %2</source>
        <translation>Number of pieces: a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>подобрать по листу</source>
        <translation>fit to sheet</translation>
    </message>
    <message>
        <source>Линий гиба на часть</source>
        <translation>Bend lines per piece</translation>
    </message>
    <message>
        <source>Линий гиба на часть: целое число от %1 до %2</source>
        <translation>Bend lines per piece: a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Линий гиба на часть:</source>
        <translation>Bend lines per piece:</translation>
    </message>
    <message>
        <source>Припуски и метки</source>
        <translation>Allowances and marks</translation>
    </message>
    <message>
        <source>Зазор под сварку:</source>
        <translation>Weld gap:</translation>
    </message>
    <message>
        <source>Нахлест:</source>
        <translation>Lap:</translation>
    </message>
    <message>
        <source>Припуск большой кромки:</source>
        <translation>Large end allowance:</translation>
    </message>
    <message>
        <source>Припуск малой кромки:</source>
        <translation>Small end allowance:</translation>
    </message>
    <message>
        <source>Метки совмещения:</source>
        <translation>Match marks:</translation>
    </message>
    <message>
        <source>нет</source>
        <comment>match marks</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>риски</source>
        <translation>scribe marks</translation>
    </message>
    <message>
        <source>надрезы</source>
        <translation>notches</translation>
    </message>
    <message>
        <source>Версия DXF:</source>
        <translation>DXF version:</translation>
    </message>
    <message>
        <source>Контур в DXF:</source>
        <translation>DXF outline:</translation>
    </message>
    <message>
        <source>дуги и отрезки</source>
        <translation>arcs and lines</translation>
    </message>
    <message>
        <source>одна полилиния</source>
        <translation>one polyline</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Обзор…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ширина листа, дюймы</source>
        <translation>Sheet width, inches</translation>
    </message>
    <message>
        <source>Ширина листа, мм</source>
        <translation>Sheet width, mm</translation>
    </message>
    <message>
        <source>Высота листа, дюймы</source>
        <translation>Sheet height, inches</translation>
    </message>
    <message>
        <source>Высота листа, мм</source>
        <translation>Sheet height, mm</translation>
    </message>
    <message>
        <source>Раскрой не рассчитан: исправьте число.</source>
        <translation>No pieces worked out: correct the number.</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Не указано имя файла: &quot;%1&quot;.</source>
        <translation>No file name given: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже существует.<byte value="xd"/>Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists.<byte value="xd"/>Replace it?</translation>
    </message>
    <message>
        <source>записываю %1…</source>
        <translation>writing %1…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Записан файл: %1</source>
        <translation>File written: %1</translation>
    </message>
    <message numerus="yes">
        <source>частей</source>
        <comment>the word after the number of pieces</comment>
        <translation>
            <numerusform>piece</numerusform>
            <numerusform>pieces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Рассчитать развертку</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Новый расчет развертки</source>
        <translation>New calculation</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Единицы:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Введите размеры перехода в дюймах (десятичный разделитель ТОЧКА) :</source>
        <translation>Enter the sizes of the transition in inches (decimal separator: POINT):</translation>
    </message>
    <message>
        <source>Введите размеры перехода в мм (десятичный разделитель ТОЧКА) :</source>
        <translation>Enter the sizes of the transition in mm (decimal separator: POINT):</translation>
    </message>
    <message>
        <source>Меньший диаметр Dv, дюймы</source>
        <translation>Smaller diameter Dv, inches</translation>
    </message>
    <message>
        <source>Меньший диаметр Dv, мм</source>
        <translation>Smaller diameter Dv, mm</translation>
    </message>
    <message>
        <source>Больший диаметр Dn, дюймы</source>
        <translation>Larger diameter Dn, inches</translation>
    </message>
    <message>
        <source>Больший диаметр Dn, мм</source>
        <translation>Larger diameter Dn, mm</translation>
    </message>
    <message>
        <source>Высота перехода H, дюймы</source>
        <translation>Transition height H, inches</translation>
    </message>
    <message>
        <source>Высота перехода H, мм</source>
        <translation>Transition height H, mm</translation>
    </message>
    <message>
        <source>Толщина листа S, дюймы</source>
        <translation>Sheet thickness S, inches</translation>
    </message>
    <message>
        <source>Толщина листа S, мм</source>
        <translation>Sheet thickness S, mm</translation>
    </message>
    <message>
        <source>Записан файл: %1</source>
        <translation>File written: %1</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>дюймы</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Длины в мм</source>
        <translation>Lengths in mm</translation>
    </message>
    <message>
        <source>Длины в дюймах</source>
        <translation>Lengths in inches</translation>
    </message>
</context>
</TS>
