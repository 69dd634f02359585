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
    <message>
        <source>Толщина материала <byte value="xd"/>должна быть не менее 0.1 мм!</source>
        <translation>Material thickness <byte value="xd"/>must be at least 0.1 mm!</translation>
    </message>
    <message>
        <source>Необходимо увеличить <byte value="xd"/>меньший из диаметров!</source>
        <translation>Increase <byte value="xd"/>the small diameter!</translation>
    </message>
    <message>
        <source>Необходимо увеличить <byte value="xd"/>больший из диаметров!</source>
        <translation>Increase <byte value="xd"/>the large diameter!</translation>
    </message>
    <message>
        <source>Необходимо увеличить <byte value="xd"/>высоту перехода!</source>
        <translation>Increase <byte value="xd"/>the height of the transition!</translation>
    </message>
    <message>
        <source>Заготовка: площадь %1 кв. м;<byte value="xd"/>вес (кг): стальная - %2; алюминиевая - %3;<byte value="xd"/>медная - %4.</source>
        <translation>Blank: area %1 m²;<byte value="xd"/>weight (kg): steel %2; aluminium %3;<byte value="xd"/>copper %4.</translation>
    </message>
    <message>
        <source>Развертка: площадь %1 кв. м;<byte value="xd"/>вес (кг): стальная - %2; алюминиевая - %3;<byte value="xd"/>медная - %4.</source>
        <translation>Flat pattern: area %1 m²;<byte value="xd"/>weight (kg): steel %2; aluminium %3;<byte value="xd"/>copper %4.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>толщина S</source>
        <translation>thickness S</translation>
    </message>
    <message>
        <source>меньший диаметр Dv</source>
        <translation>small diameter Dv</translation>
    </message>
    <message>
        <source>больший диаметр Dn</source>
        <translation>large diameter Dn</translation>
    </message>
    <message>
        <source>высота H</source>
        <translation>height H</translation>
    </message>
    <message>
        <source>Файлы не записаны, так как запуск не удался (ничего не изменено): %1</source>
        <translation>Files not written because the run failed (nothing was changed): %1</translation>
    </message>
    <message>
        <source>Проверка не пройдена, поле %1 (%2):</source>
        <translation>Check failed, field %1 (%2):</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Развертка рассчитана (%1).</source>
        <translation>Flat pattern calculated (%1).</translation>
    </message>
    <message>
        <source>Тип развертки: %1 (сектор менее 180°)</source>
        <translation>Layout: %1 (sector under 180°)</translation>
    </message>
    <message>
        <source>Тип развертки: %1 (сектор 180° и более)</source>
        <translation>Layout: %1 (sector of 180° or more)</translation>
    </message>
    <message>
        <source>%1, половина угла сектора: %2 (подсказка: %3)</source>
        <translation>%1, half the sector angle: %2 (hint: %3)</translation>
    </message>
    <message>
        <source>%1, половина угла выреза: %2 (подсказка: %3)</source>
        <translation>%1, half the gap angle: %2 (hint: %3)</translation>
    </message>
    <message>
        <source>Rk, наружный радиус развертки: %1</source>
        <translation>Rk, outer radius of the pattern: %1</translation>
    </message>
    <message>
        <source>Rkm, внутренний радиус развертки: %1</source>
        <translation>Rkm, inner radius of the pattern: %1</translation>
    </message>
    <message>
        <source>B1, ширина заготовки: %1</source>
        <translation>B1, blank width: %1</translation>
    </message>
    <message>
        <source>B2, высота заготовки: %1</source>
        <translation>B2, blank height: %1</translation>
    </message>
    <message>
        <source>Справка:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Сумма размеров равна 9604: окно показывает строку об авторах программы.</source>
        <translation>The dimensions add up to 9604: the window shows the credits line.</translation>
    </message>
    <message>
        <source>Файл развертки: %1 (записан)</source>
        <translation>Script file: %1 (written)</translation>
    </message>
    <message>
        <source>Файл развертки: %1</source>
        <translation>Script file: %1</translation>
    </message>
    <message>
        <source>Файл развертки не записан: %1</source>
        <translation>Script file not written: %1</translation>
    </message>
    <message>
        <source>Предлагаемая высота (щелчок по эскизу перехода): %1</source>
        <translation>Suggested height (click on the transition sketch): %1</translation>
    </message>
    <message>
        <source>Предлагаемая высота не определена, поле %1 (%2):</source>
        <translation>No suggested height, field %1 (%2):</translation>
    </message>
    <message>
        <source>Предлагаемая высота не определена: %1</source>
        <translation>No suggested height: %1</translation>
    </message>
    <message>
        <source>раскрой не выполнен.</source>
        <translation>no cutting plan made.</translation>
    </message>
    <message>
        <source>эксцентричный переход не рассчитан.</source>
        <translation>eccentric reducer not developed.</translation>
    </message>
    <message>
        <source>Раскрой не выполнен: %1</source>
        <translation>No cutting plan made: %1</translation>
    </message>
    <message>
        <source>Эксцентричный переход не рассчитан: %1</source>
        <translation>Eccentric reducer not developed: %1</translation>
    </message>
    <message>
        <source>Эксцентричный переход:</source>
        <translation>Eccentric reducer:</translation>
    </message>
    <message>
        <source>Смещение осей: %1 %2, шов по короткой образующей</source>
        <translation>Offset of the axes: %1 %2, seam on the shortest generator</translation>
    </message>
    <message>
        <source>Смещение осей: %1 %2, шов по длинной образующей</source>
        <translation>Offset of the axes: %1 %2, seam on the longest generator</translation>
    </message>
    <message>
        <source>Угол развертки: %1°</source>
        <translation>Pattern angle: %1°</translation>
    </message>
    <message>
        <source>Заготовка: %1 x %2 %3</source>
        <translation>Blank: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Образующие между торцами: от %1 до %2 %3</source>
        <translation>Generators between the ends: %1 to %2 %3</translation>
    </message>
    <message>
        <source>Замыкание кромок (длина кромки - пи*D нейтрального слоя): большая %1 %3, малая %2 %3</source>
        <translation>Edge closure (edge length - pi*D of the neutral layer): large end %1 %3, small end %2 %3</translation>
    </message>
    <message>
        <source>Разница длин швов: %1 %3; дуги кромок не дальше %2 %3 от точной кромки</source>
        <translation>Seam length difference: %1 %3; edge arcs within %2 %3 of the exact edge</translation>
    </message>
    <message>
        <source>Без смещения: Rk, Rkm и угол совпадают с концентрической разверткой (отклонение %1)</source>
        <translation>No offset: Rk, Rkm and the angle match the concentric pattern (deviation %1)</translation>
    </message>
    <message>
        <source>Точки разметки (%1 равных шагов по окружности от шва; хорда - до следующей точки):</source>
        <translation>Layout stations (%1 equal steps round the ends from the seam; chord to the next station):</translation>
    </message>
    <message>
        <source>  №  угол°   образующая  большая кромка x, y       малая кромка x, y      хорда б.  хорда м.</source>
        <translation>  No  angle°  generator   large end x, y            small end x, y         chord L   chord S</translation>
    </message>
    <message>
        <source>Линии гиба (по образующим, через равные углы развертки):</source>
        <translation>Bend lines (along generators, at equal pattern angles):</translation>
    </message>
    <message>
        <source>  %1  угол от шва %2°, гиб %3°</source>
        <translation>  %1  angle from the seam %2°, fold %3°</translation>
    </message>
    <message>
        <source>Раскрой:</source>
        <translation>Cutting plan:</translation>
    </message>
    <message>
        <source>Файл DXF: %1 (записан)</source>
        <translation>DXF file: %1 (written)</translation>
    </message>
    <message>
        <source>Файл SVG: %1 (записан)</source>
        <translation>SVG file: %1 (written)</translation>
    </message>
    <message>
        <source>Файл не записан: %1</source>
        <translation>File not written: %1</translation>
    </message>
    <message>
        <source>Карта раскроя не сделана: %1</source>
        <translation>Job sheet not made: %1</translation>
    </message>
    <message>
        <source>Шаблон не сделан: %1</source>
        <translation>Template not made: %1</translation>
    </message>
    <message>
        <source>Шаблон не сделан.</source>
        <translation>Template not made.</translation>
    </message>
    <message>
        <source>Шаблон 1:1: %1 (записан): бумага %2, %3, %4 x %5 листов, печатаются %6, пустых %7, всего страниц %8</source>
        <translation>Template 1:1: %1 (written): paper %2, %3, %4 x %5 sheets, %6 printed, %7 blank, %8 pages in all</translation>
    </message>
    <message>
        <source>Карта раскроя: %1 (записана)</source>
        <translation>Job sheet: %1 (written)</translation>
    </message>
    <message>
        <source>Шаблон не записан: %1</source>
        <translation>Template not written: %1</translation>
    </message>
    <message>
        <source>запуск не удался; файл не изменен</source>
        <translation>the run failed; the file is unchanged</translation>
    </message>
    <message>
        <source>не удалось записать другой файл запуска; этот файл не изменен</source>
        <translation>another file of the run could not be written; this file is unchanged</translation>
    </message>
    <message>
        <source>Файлы не записаны, так как не удалось записать другой файл запуска (они не изменены): %1</source>
        <translation>Files not written because another file of the run could not be written (they are unchanged): %1</translation>
    </message>
    <message>
        <source>Точки разметки курса %1 (его собственная развертка, ноль - середина нижнего края заготовки курса):</source>
        <translation>Layout stations of course %1 (its own pattern; zero: middle of the bottom edge of the course&apos;s blank):</translation>
    </message>
    <message>
        <source>Файл заданий %1 не прочитан: %2</source>
        <translation>The jobs file %1 was not read: %2</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>в нем больше %1 МиБ</source>
        <translation>it holds more than %1 MiB</translation>
    </message>
    <message>
        <source>В файле заданий %1 нет ни одного задания</source>
        <translation>The jobs file %1 holds no job</translation>
    </message>
</context>
<context>
    <name>eccentric</name>
    <message>
        <source>число частей должно быть от 1 до %1</source>
        <translation>the number of pieces must be from 1 to %1</translation>
    </message>
    <message>
        <source>зазор между заготовками должен быть конечной длиной от 0 %1</source>
        <translation>the gap between blanks must be a finite length of 0 %1 or more</translation>
    </message>
    <message>
        <source>число шагов таблицы разметки должно быть от %1 до %2</source>
        <translation>the marking table must have from %1 to %2 steps</translation>
    </message>
    <message>
        <source>число линий гиба должно быть от 0 до %1</source>
        <translation>the number of bend lines must be from 0 to %1</translation>
    </message>
    <message>
        <source>Смещение осей должно быть от 0 до 10·Dn = %1 %2.</source>
        <translation>The offset between the centre lines must be from 0 to 10·Dn = %1 %2.</translation>
    </message>
    <message>
        <source>диаметры и высота перехода должны быть конечными и больше 0 %1</source>
        <translation>the diameters and the height must be finite and greater than 0 %1</translation>
    </message>
    <message>
        <source>при равных диаметрах нейтрального слоя получается наклонный цилиндр, а не конус: диаметры торцов должны различаться</source>
        <translation>equal neutral diameters give an oblique cylinder, not a cone: the two ends must differ in diameter</translation>
    </message>
    <message>
        <source>больший диаметр должен быть больше меньшего</source>
        <translation>the large diameter must be greater than the small one</translation>
    </message>
    <message>
        <source>Высота перехода должна быть не меньше 1/1000 разности радиусов торцов по нейтральному слою: не меньше %1 %2. Более плоский переход - это кольцо, а не конус.</source>
        <translation>The height must be at least 1/1000 of the difference of the ends&apos; neutral radii: at least %1 %2. A flatter reducer is a ring, not a cone.</translation>
    </message>
    <message>
        <source>конус слишком крутой: угол развертки меньше точности чисел</source>
        <translation>the cone is too steep: its pattern angle is below the precision of the numbers</translation>
    </message>
    <message>
        <source>Припуск малой кромки %1 %3 доходит до вершины конуса: от малой кромки до нее по образующей не больше %2 %3.</source>
        <translation>The small end allowance of %1 %3 reaches the apex of the cone: along the generator it is no more than %2 %3 from the small end.</translation>
    </message>
    <message>
        <source>курс должен быть от 1 до числа курсов</source>
        <translation>the course must be from 1 to the number of courses</translation>
    </message>
    <message>
        <source>ширина и высота листа должны быть конечными и больше 0 %1</source>
        <translation>the sheet&apos;s width and height must be finite and greater than 0 %1</translation>
    </message>
    <message>
        <source>заготовка части</source>
        <translation>the blank of a piece</translation>
    </message>
    <message>
        <source>Переход ниже 1/100 разности радиусов торцов по нейтральному слою развертывается не больше чем в %1 частях, а задано %2 (курсов %3 x частей %4).</source>
        <translation>A reducer lower than 1/100 of the difference of its ends&apos; neutral radii is developed in at most %1 parts; %2 are asked for (%3 courses x %4 pieces).</translation>
    </message>
    <message>
        <source>Лист %1x%2 %3 с полем %4 %3 мал для этой развертки: переход ниже 1/100 разности радиусов торцов по нейтральному слою развертывается не больше чем в %5 частях, а при стольких частях заготовка части не ложится на лист ни вдоль, ни поперек.</source>
        <translation>A %1x%2 %3 sheet with a %4 %3 margin is too small for this pattern: a reducer lower than 1/100 of the difference of its ends&apos; neutral radii is developed in at most %5 parts, and in that many a piece blank does not fit on the sheet either way.</translation>
    </message>
</context>
<context>
    <name>ekscentr</name>
    <message>
        <source>Программа Kvo_EKSCENTR<byte value="xd"/>&quot;Развертка эксцентричного перехода с круглого сечения на круглое&quot;.<byte value="xd"/>%1Описание работы программы - по кнопке &quot;Справка&quot; или клавише F1.</source>
        <translation>Kvo_EKSCENTR<byte value="xd"/>&quot;Flat pattern of an eccentric round-to-round reducer&quot;.<byte value="xd"/>%1Help: the &quot;Help&quot; button or the F1 key.</translation>
    </message>
    <message>
        <source>Программа Kvo_EKSCENTR строит развертку эксцентричного перехода с круглого сечения на круглое: оси меньшего и большего концов смещены одна относительно другой (чаще всего переход плоский с одной стороны). Развертка точная, по нейтральному слою листа; ее можно вырезать на станке, напечатать шаблоном в натуральную величину или разметить на листе по таблице точек. Припуски на швы, фальцы и резку в развертку не входят, их задают при экспорте.<byte value="xd"/><byte value="xd"/>РАЗМЕРЫ. Толщина листа S, меньший диаметр Dv, больший диаметр Dn и высота H - в мм или дюймах, как выбрано в поле &quot;Единицы длины&quot;, наружные, с точкой как десятичным разделителем (как в программе Kvo_MOLTEVANIR). Развертка, результаты и таблица пересчитываются при каждом изменении; если размер не подходит, красным написано, что исправить.<byte value="xd"/><byte value="xd"/>СМЕЩЕНИЕ ОСЕЙ e - расстояние между осями меньшего и большего концов, от 0 до 10·Dn. При e = 0 переход обычный, концентричный.<byte value="xd"/><byte value="xd"/>ПЛОСКИЙ С ОДНОЙ СТОРОНЫ - смещение равно (Dn - Dv)/2: с одной стороны образующая перпендикулярна обоим концам, и эта сторона перехода плоская. Поле смещения тогда недоступно и показывает это смещение; если снять отметку, в поле вернется введенное раньше значение.<byte value="xd"/><byte value="xd"/>ШОВ - образующая, по которой развертка разрезана и по которой свернутый переход сваривают. &quot;По короткой образующей&quot; - по самой короткой образующей (у плоского перехода она лежит на плоской стороне), &quot;по длинной образующей&quot; - по самой длинной, с противоположной стороны. Выбирайте по тому, где на изделии должен быть шов.<byte value="xd"/><byte value="xd"/>ТОЧЕК РАЗМЕТКИ - на сколько равных углов вокруг оси делятся концы: через каждую точку проходит образующая.<byte value="xd"/><byte value="xd"/>ТАБЛИЦА ТОЧЕК. Каждая строка - одна образующая. Координаты - в выбранных единицах длины, в системе развертки: ноль в середине нижнего края заготовки, X вправо, Y вверх, как в файлах экспорта.<byte value="xd"/> № - номер образующей, от 0 у шва;<byte value="xd"/> угол° - угол вокруг оси перехода, отсчитанный от шва, в градусах;<byte value="xd"/> образующая - длина образующей между кромками;<byte value="xd"/> большая X, Y - точка образующей на кромке большего конца;<byte value="xd"/> малая X, Y - точка образующей на кромке меньшего конца;<byte value="xd"/> хорда б., хорда м. - расстояние по прямой до точки следующей строки на большой и на малой кромке: ими удобно проверить разметку циркулем.<byte value="xd"/>Последняя строка (360°) повторяет первую: это та же образующая шва на другом краю развертки, поэтому хорд у нее нет. Соединив точки каждой кромки плавной линией, а крайние точки кромок - прямыми, получают контур развертки.<byte value="xd"/><byte value="xd"/>ЗАМЫКАНИЕ КРОМОК (длина - π·D) - длина каждой кромки развертки, как ее записывают файлы, минус длина окружности по нейтральному слою. Это проверка точности: несколько сотых миллиметра означают, что кромки при сворачивании сомкнутся; заметно большее число - повод проверить размеры.<byte value="xd"/><byte value="xd"/>ЭКСПОРТ. Кнопка &quot;Экспорт…&quot; (доступна, когда развертка построена) открывает окно экспорта: DXF для резки на станке с ЧПУ, SVG для лазера и графических программ, PDF-шаблон в натуральную величину для печати на листах бумаги и PDF-карта раскроя с таблицами. Там же задают число частей или подбор по листу, линии гиба, припуски и метки. Файл по умолчанию назван по размерам, например 500x300x400x2_e100.dxf (у плоского перехода - _flat, при шве по длинной образующей - _long). Кнопка OK записывает файл, и под кнопками окна экспорта написано, куда он записан.<byte value="xd"/><byte value="xd"/>Клавиша F1 - эта справка.</source>
        <translation>Kvo_EKSCENTR works out the flat pattern of an eccentric round-to-round reducer: the axes of the small end and the large end are offset from each other (most often the reducer is flat on one side). The pattern is exact, on the neutral diameter of the sheet; it can be cut on a machine, printed as a full-size template or marked out on the sheet from the table of stations. Allowances for seams, laps and cutting are not in the pattern; they are set in the export.<byte value="xd"/><byte value="xd"/>SIZES. Sheet thickness S, smaller diameter Dv, larger diameter Dn and height H, in mm or inches as chosen under &quot;Length units&quot;, outside sizes, with a point as the decimal separator (as in Kvo_MOLTEVANIR). The pattern, the results and the table are worked out again at every change; when a size does not fit, red text says what to correct.<byte value="xd"/><byte value="xd"/>AXIS OFFSET e - the distance between the axes of the small end and the large end, from 0 to 10·Dn. With e = 0 the reducer is an ordinary concentric one.<byte value="xd"/><byte value="xd"/>FLAT ON ONE SIDE - the offset is (Dn - Dv)/2: on one side the generator is square to both ends, and that side of the reducer is flat. The offset field is then off and shows this offset; when the box is cleared, the field gets back the value typed before.<byte value="xd"/><byte value="xd"/>SEAM - the generator along which the pattern is cut open and along which the rolled reducer is welded. &quot;Along the short generator&quot; - on the shortest generator (on a flat reducer it lies on the flat side), &quot;along the long generator&quot; - on the longest generator, on the opposite side. Choose by where the seam must be on the part.<byte value="xd"/><byte value="xd"/>STATIONS - into how many equal angles round the axis the ends are divided: a generator runs through each station.<byte value="xd"/><byte value="xd"/>TABLE OF STATIONS. Each row is one generator. Coordinates are in the length units chosen, in the pattern&apos;s system: zero in the middle of the bottom edge of the blank, X to the right, Y up, as in the exported files.<byte value="xd"/> No. - the number of the generator, 0 at the seam;<byte value="xd"/> angle° - the angle round the axis of the reducer from the seam, in degrees;<byte value="xd"/> generator - the length of the generator between the edges;<byte value="xd"/> large X, Y - the point of the generator on the edge of the large end;<byte value="xd"/> small X, Y - the point of the generator on the edge of the small end;<byte value="xd"/> chord L, chord S - the straight distance to the point of the next row on the large and on the small edge: handy for checking the layout with dividers.<byte value="xd"/>The last row (360°) repeats the first: it is the same seam generator at the other end of the pattern, so it has no chords. Join the points of each edge with a smooth curve and the end points of the edges with straight lines to get the outline of the pattern.<byte value="xd"/><byte value="xd"/>EDGE CLOSURE (length - π·D) - the length of each edge of the pattern as the files write it, less the circumference on the neutral diameter. This is a check of accuracy: a few hundredths of a millimetre mean the edges will meet when rolled; a clearly larger number is a reason to check the sizes.<byte value="xd"/><byte value="xd"/>EXPORT. The &quot;Export…&quot; button (available once the pattern is worked out) opens the export window: DXF for CNC cutting, SVG for laser and drawing programs, a full-size PDF template for printing on sheets of paper and a PDF job sheet with tables. There you also set the number of pieces or the fit to a sheet, bend lines, allowances and marks. The file is named after the sizes by default, for example 500x300x400x2_e100.dxf (_flat for a reducer flat on one side, _long for a seam along the long generator). OK writes the file, and the export window says under its buttons where it went.<byte value="xd"/><byte value="xd"/>F1 - this help.</translation>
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
        <source>по короткой образующей</source>
        <translation>along the short generator</translation>
    </message>
    <message>
        <source>по длинной образующей</source>
        <translation>along the long generator</translation>
    </message>
    <message>
        <source>&amp;Экспорт…</source>
        <translation>&amp;Export…</translation>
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
Generators: from %5 to %6 %9
Edge closure (length − π·D): large end %7 %9, small end %8 %9</translation>
    </message>
    <message>
        <source>Записан файл: %1</source>
        <translation>File written: %1</translation>
    </message>
    <message>
        <source>&amp;Толщина листа S, дюймы</source>
        <translation>Sheet thickness &amp;S, in</translation>
    </message>
    <message>
        <source>&amp;Толщина листа S, мм</source>
        <translation>Sheet thickness &amp;S, mm</translation>
    </message>
    <message>
        <source>&amp;Меньший диаметр Dv, дюймы</source>
        <translation>Smaller diameter D&amp;v, in</translation>
    </message>
    <message>
        <source>&amp;Меньший диаметр Dv, мм</source>
        <translation>Smaller diameter D&amp;v, mm</translation>
    </message>
    <message>
        <source>&amp;Больший диаметр Dn, дюймы</source>
        <translation>Larger diameter D&amp;n, in</translation>
    </message>
    <message>
        <source>&amp;Больший диаметр Dn, мм</source>
        <translation>Larger diameter D&amp;n, mm</translation>
    </message>
    <message>
        <source>&amp;Высота H, дюймы</source>
        <translation>&amp;Height H, in</translation>
    </message>
    <message>
        <source>&amp;Высота H, мм</source>
        <translation>&amp;Height H, mm</translation>
    </message>
    <message>
        <source>Смещение &amp;осей e, дюймы</source>
        <translation>Axis &amp;offset e, in</translation>
    </message>
    <message>
        <source>Смещение &amp;осей e, мм</source>
        <translation>Axis &amp;offset e, mm</translation>
    </message>
    <message>
        <source>&amp;плоский с одной стороны</source>
        <translation>&amp;flat on one side</translation>
    </message>
    <message>
        <source>&amp;Шов</source>
        <translation>Se&amp;am</translation>
    </message>
    <message>
        <source>Точек &amp;разметки</source>
        <translation>S&amp;tations</translation>
    </message>
    <message>
        <source>&amp;Единицы длины</source>
        <translation>Length &amp;units</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>He&amp;lp</translation>
    </message>
</context>
<context>
    <name>exporter</name>
    <message>
        <source>Зазор под сварку и нахлест - два разных шва: задайте один из них.</source>
        <translation>A weld gap and a lap are two different seams: give one of them.</translation>
    </message>
    <message>
        <source>Кромки этой развертки нельзя передать дугами с точностью %1 %3 (отклонение %2 %3): размеры вне пределов, в которых развертка строится точно.</source>
        <translation>The edges of this pattern cannot be cut as arcs within %1 %3 (deviation %2 %3): the sizes are outside the range the pattern is developed exactly in.</translation>
    </message>
    <message>
        <source>Толщина материала S = %1 %2</source>
        <translation>Thickness S = %1 %2</translation>
    </message>
    <message>
        <source>Меньший диаметр Dv = %1 %2</source>
        <translation>Small end diameter Dv = %1 %2</translation>
    </message>
    <message>
        <source>Больший диаметр Dn = %1 %2</source>
        <translation>Large end diameter Dn = %1 %2</translation>
    </message>
    <message>
        <source>Высота перехода H = %1 %2</source>
        <translation>Height H = %1 %2</translation>
    </message>
    <message>
        <source>%1. Таблицы и точки разметки - точная развертка без них.</source>
        <translation>%1. The tables and the marking points are the exact pattern without them.</translation>
    </message>
    <message>
        <source>Карта раскроя эксцентричного перехода</source>
        <translation>Job sheet of an eccentric reducer</translation>
    </message>
    <message>
        <source>Карта раскроя: эксцентричный переход</source>
        <translation>Job sheet: eccentric reducer</translation>
    </message>
    <message>
        <source>Карта раскроя перехода</source>
        <translation>Job sheet of a reducer</translation>
    </message>
    <message>
        <source>Карта раскроя: переход с круглого сечения на круглое</source>
        <translation>Job sheet: round-to-round transition</translation>
    </message>
    <message>
        <source>Хорда шага - расстояние между соседними точками дуги, хорда концов - между крайними точками: для разметки циркулем или рулеткой.</source>
        <translation>Step chord: the distance between neighbouring points of an arc; end chord: between its end points. For laying out with trammels or a tape.</translation>
    </message>
    <message>
        <source>в системе чертежа части 1</source>
        <translation>in the drawing coordinates of piece 1</translation>
    </message>
    <message>
        <source>зазор под сварку %1</source>
        <translation>weld gap %1</translation>
    </message>
    <message>
        <source>нахлест %1</source>
        <translation>lap %1</translation>
    </message>
    <message>
        <source>большая кромка %1</source>
        <translation>large end %1</translation>
    </message>
    <message>
        <source>малая кромка %1</source>
        <translation>small end %1</translation>
    </message>
    <message>
        <source>метки рисками</source>
        <translation>match marks as scribed lines</translation>
    </message>
    <message>
        <source>метки надрезами</source>
        <translation>match marks as notches</translation>
    </message>
    <message>
        <source>Припуски: %1</source>
        <translation>Allowances: %1</translation>
    </message>
    <message>
        <source>Лист %1 x %2 %3, поле %4 %3: листов %5, на листе до %6, использование %7&#xa0;%</source>
        <translation>Sheet %1 x %2 %3, margin %4 %3: %5 sheets, up to %6 per sheet, %7&#xa0;% used</translation>
    </message>
    <message>
        <source>Лист %1:</source>
        <translation>Sheet %1:</translation>
    </message>
    <message>
        <source>%1 в %2, %3 (повернута)</source>
        <translation>%1 at %2, %3 (turned)</translation>
    </message>
    <message>
        <source>%1 в %2, %3</source>
        <translation>%1 at %2, %3</translation>
    </message>
    <message>
        <source>Смещение осей: %1 (плоский с одной стороны), шов по короткой образующей</source>
        <translation>Offset: %1 (flat on one side), seam on the short generator</translation>
    </message>
    <message>
        <source>Смещение осей: %1 (плоский с одной стороны), шов по длинной образующей</source>
        <translation>Offset: %1 (flat on one side), seam on the long generator</translation>
    </message>
    <message>
        <source>Смещение осей: %1, шов по короткой образующей</source>
        <translation>Offset: %1, seam on the short generator</translation>
    </message>
    <message>
        <source>Смещение осей: %1, шов по длинной образующей</source>
        <translation>Offset: %1, seam on the long generator</translation>
    </message>
    <message>
        <source>Курсов: %1, частей в курсе: %2, угол части: %3°</source>
        <translation>Courses: %1, pieces per course: %2, piece angle: %3°</translation>
    </message>
    <message>
        <source>Частей: %1, угол части: %2°</source>
        <translation>Pieces: %1, piece angle: %2°</translation>
    </message>
    <message>
        <source>Заготовка части: %1 x %2 %3</source>
        <translation>Piece blank: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Наибольшая заготовка части: %1 x %2 %3</source>
        <translation>Largest piece blank: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Линий гиба на часть: %1</source>
        <translation>Bend lines per piece: %1</translation>
    </message>
    <message>
        <source>Линий гиба на часть: %1, гиб %2°</source>
        <translation>Bend lines per piece: %1, bend %2°</translation>
    </message>
    <message>
        <source>Линий гиба на часть: %1, гиб от %2° до %3°</source>
        <translation>Bend lines per piece: %1, bend %2° to %3°</translation>
    </message>
    <message>
        <source>Зазор между заготовками: %1</source>
        <translation>Gap between blanks: %1</translation>
    </message>
    <message>
        <source>Замыкание кромок (длина − π·D): большая %1 %3, малая %2 %3</source>
        <translation>Edge closure (length − π·D): large end %1 %3, small end %2 %3</translation>
    </message>
    <message>
        <source>Замыкание курса %1: большая %2 %4, малая %3 %4</source>
        <translation>Closure of course %1: large end %2 %4, small end %3 %4</translation>
    </message>
    <message>
        <source>смещение %1 (шов по короткой образующей)</source>
        <translation>offset %1 (seam on the short generator)</translation>
    </message>
    <message>
        <source>смещение %1 (шов по длинной образующей)</source>
        <translation>offset %1 (seam on the long generator)</translation>
    </message>
    <message>
        <source>угол развертки %1°  заготовка %2 x %3</source>
        <translation>pattern angle %1°  blank %2 x %3</translation>
    </message>
    <message>
        <source>замыкание %1 / %2 %3</source>
        <translation>closure %1 / %2 %3</translation>
    </message>
    <message>
        <source>припуски: %1</source>
        <translation>allowances: %1</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Эксцентричный переход</source>
        <translation>Eccentric reducer</translation>
    </message>
    <message>
        <source>Смещение осей: плоский с одной стороны (e = %1 %2)</source>
        <translation>Offset: flat on one side (e = %1 %2)</translation>
    </message>
    <message>
        <source>Смещение осей e = %1 %2</source>
        <translation>Offset e = %1 %2</translation>
    </message>
    <message>
        <source>Шов по короткой образующей</source>
        <translation>Seam on the short generator</translation>
    </message>
    <message>
        <source>Шов по длинной образующей</source>
        <translation>Seam on the long generator</translation>
    </message>
    <message>
        <source>Угол развертки: %1°</source>
        <translation>Pattern angle: %1°</translation>
    </message>
    <message>
        <source>Заготовка: %1 x %2 %3</source>
        <translation>Blank: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Замыкание кромок (длина кромки - пи*D нейтрального слоя):</source>
        <translation>Edge closure (edge length - pi*D of the neutral diameter):</translation>
    </message>
    <message>
        <source>большая %1 %3, малая %2 %3</source>
        <translation>large end %1 %3, small end %2 %3</translation>
    </message>
    <message>
        <source>Развертка</source>
        <translation>Flat pattern</translation>
    </message>
    <message>
        <source>Радиус большой дуги Rk = %1 %2</source>
        <translation>Large arc radius Rk = %1 %2</translation>
    </message>
    <message>
        <source>Радиус малой дуги Rkm = %1 %2</source>
        <translation>Small arc radius Rkm = %1 %2</translation>
    </message>
    <message>
        <source>Половина угла развертки: %1</source>
        <translation>Half the pattern angle: %1</translation>
    </message>
    <message>
        <source>Половина угла выреза развертки: %1</source>
        <translation>Half the angle of the cut-out: %1</translation>
    </message>
    <message>
        <source>Ширина заготовки B1 = %1 %2</source>
        <translation>Blank width B1 = %1 %2</translation>
    </message>
    <message>
        <source>Высота заготовки B2 = %1 %2</source>
        <translation>Blank height B2 = %1 %2</translation>
    </message>
    <message>
        <source>Курсов: %1, частей в курсе: %2, угол части %3°, заготовка части %4 %5</source>
        <translation>Courses: %1, pieces per course: %2, piece angle %3°, piece blank %4 %5</translation>
    </message>
    <message>
        <source>Частей: %1, угол части %2°, заготовка части %3 %4</source>
        <translation>Pieces: %1, piece angle %2°, piece blank %3 %4</translation>
    </message>
    <message>
        <source>единицы: %1</source>
        <translation>units: %1</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не сделан: чертеж этой развертки построить нельзя, ее размеры вне пределов, которые можно нарисовать в PDF</source>
        <translation>File &quot;%1&quot; not made: this pattern cannot be drawn, its sizes are beyond what a PDF can draw</translation>
    </message>
    <message>
        <source>Развертка, М %1</source>
        <translation>Flat pattern, scale %1</translation>
    </message>
    <message>
        <source>Развертка не учитывает припуски на фальцы, сварку, резку материала и т. п.</source>
        <translation>The pattern carries no allowances for seams, welding, cutting and the like.</translation>
    </message>
    <message>
        <source>альбомная</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>книжная</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>ряд %1, колонка %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>выше: пустой лист (%1)</source>
        <translation>above: blank page (%1)</translation>
    </message>
    <message>
        <source>ниже: пустой лист (%1)</source>
        <translation>below: blank page (%1)</translation>
    </message>
    <message>
        <source>слева: пустой лист (%1)</source>
        <translation>left: blank page (%1)</translation>
    </message>
    <message>
        <source>справа: пустой лист (%1)</source>
        <translation>right: blank page (%1)</translation>
    </message>
    <message>
        <source>выше: стр. %1 (%2)</source>
        <translation>above: p. %1 (%2)</translation>
    </message>
    <message>
        <source>ниже: стр. %1 (%2)</source>
        <translation>below: p. %1 (%2)</translation>
    </message>
    <message>
        <source>слева: стр. %1 (%2)</source>
        <translation>left: p. %1 (%2)</translation>
    </message>
    <message>
        <source>справа: стр. %1 (%2)</source>
        <translation>right: p. %1 (%2)</translation>
    </message>
    <message>
        <source>Шаблон всей развертки 1:1 - вырезать 1 шт.</source>
        <translation>Template of the whole pattern, 1:1 - cut 1</translation>
    </message>
    <message>
        <source>Шаблон одной из %1 равных частей 1:1 - вырезать %1 шт.</source>
        <translation>Template of one of %1 equal pieces, 1:1 - cut %1</translation>
    </message>
    <message>
        <source>Шаблоны всех %1 частей развертки 1:1 - каждую вырезать 1 шт.</source>
        <translation>Templates of all %1 pieces of the pattern, 1:1 - cut 1 of each</translation>
    </message>
    <message>
        <source>ряд</source>
        <translation>row</translation>
    </message>
    <message>
        <source>страницы</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>колонки</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>Номера страниц по рядам (ряды сверху вниз, колонки слева направо)</source>
        <translation>Page numbers by rows (rows top to bottom, columns left to right)</translation>
    </message>
    <message>
        <source>Номера страниц по рядам (ряды сверху вниз)</source>
        <translation>Page numbers by rows (rows top to bottom)</translation>
    </message>
    <message>
        <source>Раскладка листов, М %1 (ряды и колонки пронумерованы по краям, номера страниц - в таблице)</source>
        <translation>Page layout, scale %1 (rows and columns numbered along the edges, page numbers in the table)</translation>
    </message>
    <message>
        <source>Шаблон развертки перехода в натуральную величину (1:1)</source>
        <translation>Full-size template of the flat pattern (1:1)</translation>
    </message>
    <message>
        <source>проверьте линейкой до печати</source>
        <translation>check with a rule before printing</translation>
    </message>
    <message>
        <source>Контрольный квадрат %1 x %1 %2, масштаб 1:1</source>
        <translation>Check square %1 x %1 %2, scale 1:1</translation>
    </message>
    <message>
        <source>Бумага %1, %2: %3 x %4 листов (ряды x колонки), печатаются %5, пустых %6; всего страниц %7.</source>
        <translation>Paper %1, %2: %3 x %4 pages (rows x columns), %5 printed, %6 blank; %7 pages in all.</translation>
    </message>
    <message>
        <source>Как печатать и собирать</source>
        <translation>How to print and assemble</translation>
    </message>
    <message>
        <source>1. Печатайте в масштабе 100 % (&quot;фактический размер&quot;), без подгонки по размеру страницы.</source>
        <translation>1. Print at 100 % (&quot;actual size&quot;), with no fit to page.</translation>
    </message>
    <message>
        <source>2. Сначала напечатайте эту страницу и измерьте контрольный квадрат: обе стороны ровно %1 %2. Если нет, исправьте настройки печати.</source>
        <translation>2. Print this page first and measure the check square: both sides exactly %1 %2. If not, correct the print settings.</translation>
    </message>
    <message>
        <source>3. Обрежьте листы по меткам: поля слева и сверху по рамке.</source>
        <translation>3. Trim the pages at the marks: the left and top margins along the frame.</translation>
    </message>
    <message>
        <source>4. Наложите лист на соседние с нахлестом %1 %2 так, чтобы совпали кресты и линии, и склейте скотчем. Соседние листы названы на полях.</source>
        <translation>4. Lay each page over its neighbours with a %1 %2 overlap so that the crosses and lines match, and tape them together. The neighbouring pages are named in the margins.</translation>
    </message>
    <message>
        <source>5. Вырежьте по сплошной черной линии. Синий пунктир - линии гиба, штрихпунктир - ось.</source>
        <translation>5. Cut along the solid black line. Blue dashes are bend lines, dash-dot is the centre line.</translation>
    </message>
    <message>
        <source>Раскладка листов, М %1 (в клетке - номер страницы)</source>
        <translation>Page layout, scale %1 (page number in each cell)</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Стр. %1 из %2: %3</source>
        <translation>Page %1 of %2: %3</translation>
    </message>
    <message>
        <source>Шаблон развертки 1:1</source>
        <translation>Flat pattern template 1:1</translation>
    </message>
    <message>
        <source>правая кромка, малая дуга</source>
        <translation>right seam edge, small arc</translation>
    </message>
    <message>
        <source>правая кромка, большая дуга</source>
        <translation>right seam edge, large arc</translation>
    </message>
    <message>
        <source>левая кромка, малая дуга</source>
        <translation>left seam edge, small arc</translation>
    </message>
    <message>
        <source>левая кромка, большая дуга</source>
        <translation>left seam edge, large arc</translation>
    </message>
    <message>
        <source>Точки разметки, дюймы (в файле scr они в мм)</source>
        <translation>Marking points, in (the .scr file has them in mm)</translation>
    </message>
    <message>
        <source>Точки разметки (как в файле scr), мм</source>
        <translation>Marking points (as in the .scr file), mm</translation>
    </message>
    <message>
        <source>Ноль - середина нижнего края заготовки; X вправо, Y вверх.</source>
        <translation>Zero: middle of the blank&apos;s bottom edge; X to the right, Y up.</translation>
    </message>
    <message>
        <source>хорда шага %1</source>
        <translation>step chord %1</translation>
    </message>
    <message>
        <source>хорда концов %1</source>
        <translation>end chord %1</translation>
    </message>
    <message>
        <source>Малая дуга, R = Rkm</source>
        <translation>Small arc, R = Rkm</translation>
    </message>
    <message>
        <source>Большая дуга, R = Rk</source>
        <translation>Large arc, R = Rk</translation>
    </message>
    <message>
        <source>Концы кромок</source>
        <translation>Seam edge ends</translation>
    </message>
    <message>
        <source>угол°</source>
        <translation>angle°</translation>
    </message>
    <message>
        <source>образующая</source>
        <translation>generator</translation>
    </message>
    <message>
        <source>большая X</source>
        <translation>large X</translation>
    </message>
    <message>
        <source>малая X</source>
        <translation>small X</translation>
    </message>
    <message>
        <source>хорда б.</source>
        <translation>chord L</translation>
    </message>
    <message>
        <source>хорда м.</source>
        <translation>chord S</translation>
    </message>
    <message>
        <source>%1 (продолжение)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Проверки</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Разница длин швов: %1 %2</source>
        <translation>Seam length difference: %1 %2</translation>
    </message>
    <message>
        <source>Дуги кромок не дальше %1 %2 от точной кромки</source>
        <translation>Edge arcs within %1 %2 of the exact edge</translation>
    </message>
    <message>
        <source>Образующие между торцами: от %1 до %2 %3</source>
        <translation>Generators between the ends: %1 to %2 %3</translation>
    </message>
    <message>
        <source>Точки разметки по образующим и линии гиба - в таблицах на следующих страницах.</source>
        <translation>The marking points along the generators and the bend lines are tabled on the following pages.</translation>
    </message>
    <message>
        <source>%1 равных шагов по окружности торцов от шва; угол - от образующей шва, образующая - ее длина между торцами; хорда - расстояние до следующей точки той же кромки.</source>
        <translation>%1 equal steps round the ends from the seam; angle: from the seam&apos;s generator; generator: its length between the ends; chord: the distance to the next point of the same edge.</translation>
    </message>
    <message>
        <source>Ноль - середина нижнего края заготовки всей развертки; X вправо, Y вверх.</source>
        <translation>Zero: middle of the bottom edge of the whole pattern&apos;s blank; X to the right, Y up.</translation>
    </message>
    <message>
        <source>Точки даны для всей развертки до деления на части.</source>
        <translation>The points are those of the whole pattern before it is split into pieces.</translation>
    </message>
    <message>
        <source>Точки разметки по образующим, %1</source>
        <translation>Marking points along the generators, %1</translation>
    </message>
    <message>
        <source>в системе таблицы точек</source>
        <translation>in the coordinates of the point table</translation>
    </message>
    <message>
        <source>угол от шва°</source>
        <translation>from seam°</translation>
    </message>
    <message>
        <source>гиб°</source>
        <translation>bend°</translation>
    </message>
    <message>
        <source>Линии гиба по образующим</source>
        <translation>Bend lines along the generators</translation>
    </message>
    <message>
        <source>Угол от шва - где образующая линии встречает большой торец; гиб - угол, на который лист сгибают по линии; концы - на малой и большой кромке, %1.</source>
        <translation>From seam: where the line&apos;s generator meets the large end; bend: the angle the sheet is bent through on the line; ends on the small and the large edge, %1.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Курс %1: %2, угол развертки %3°, заготовка %4 x %5 %6, высота %7 %6, диаметры торцов по нейтральному слою %8 и %9 %6</source>
        <translation>Course %1: %2, pattern angle %3°, blank %4 x %5 %6, height %7 %6, end diameters on the neutral layer %8 and %9 %6</translation>
    </message>
    <message>
        <source>Курсы</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Курс %1: точки разметки по образующим, %2</source>
        <translation>Course %1: marking points along the generators, %2</translation>
    </message>
    <message>
        <source>Курс %1 развернут сам по себе: %2 равных шагов по окружности его торцов от шва; хорда - расстояние до следующей точки той же кромки.</source>
        <translation>Course %1 developed on its own: %2 equal steps round its ends from the seam; chord: the distance to the next point of the same edge.</translation>
    </message>
    <message>
        <source>Ноль - середина нижнего края заготовки курса; X вправо, Y вверх.</source>
        <translation>Zero: middle of the bottom edge of the course&apos;s blank; X to the right, Y up.</translation>
    </message>
    <message>
        <source>смещение %1</source>
        <translation>offset %1</translation>
    </message>
    <message>
        <source>Таблицы и точки разметки - точная развертка без припусков.</source>
        <translation>The tables and the marking points are the exact pattern without the allowances.</translation>
    </message>
    <message>
        <source>Шаблоны курсов 1:1 - равные части курса напечатаны один раз:</source>
        <translation>Templates of the courses, 1:1 - the equal pieces of a course are printed once:</translation>
    </message>
    <message>
        <source>курс %1: любая из %2 равных частей - вырезать %2</source>
        <translation>course %1: any of %2 equal pieces - cut %2</translation>
    </message>
    <message>
        <source>%1 - вырезать 1</source>
        <translation>%1 - cut 1</translation>
    </message>
    <message>
        <source>гиб %1°</source>
        <translation>bend %1°</translation>
    </message>
    <message>
        <source>Лист %1 x %2 %3, поле %4 %3: листов %5, на листе до %6, использование %7&#xa0;%</source>
        <comment>один лист</comment>
        <translation>Sheet %1 x %2 %3, margin %4 %3: %5 sheet, up to %6 per sheet, %7&#xa0;% used</translation>
    </message>
    <message>
        <source>взять бумагу %1</source>
        <translation>take %1 paper</translation>
    </message>
    <message>
        <source>разделить развертку на большее число частей</source>
        <translation>split the pattern into more pieces</translation>
    </message>
    <message>
        <source>разделить развертку на курсы</source>
        <translation>split the pattern into courses</translation>
    </message>
    <message>
        <source>разделить развертку на большее число курсов</source>
        <translation>split the pattern into more courses</translation>
    </message>
    <message>
        <source>вывести развертку в DXF для резки или плоттера</source>
        <translation>export it as DXF for cutting or a plotter</translation>
    </message>
    <message>
        <source>Что можно сделать: %1.</source>
        <translation>What can help: %1.</translation>
    </message>
    <message>
        <source>Шаблон 1:1 на бумаге %1 занял бы %2 листов с частями контура, а допускается не больше %3.</source>
        <translation>A 1:1 template on %1 paper would take %2 pages with parts of the outline; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>Шаблон 1:1 на бумаге %1 занял бы не менее %2 листов с частями контура, а допускается не больше %3.</source>
        <translation>A 1:1 template on %1 paper would take at least %2 pages with parts of the outline; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>%1 в %2, %3, поворот %4°</source>
        <translation>%1 at %2, %3, turned %4°</translation>
    </message>
    <message>
        <source>Лист %1 (занято %2&#xa0;%):</source>
        <translation>Sheet %1 (%2&#xa0;% used):</translation>
    </message>
    <message>
        <source>Остаток последнего листа: полоса %1 x %2 %3 во всю его ширину, в запас</source>
        <translation>Remnant of the last sheet: a strip %1 x %2 %3 across its full width, back to stock</translation>
    </message>
    <message>
        <source>Остатка на последнем листе нет</source>
        <translation>No remnant on the last sheet</translation>
    </message>
</context>
<context>
    <name>pattern</name>
    <message>
        <source>контур части не из двух резов и двух кромок</source>
        <translation>the piece&apos;s outline is not two cuts and two edges</translation>
    </message>
    <message>
        <source>Зазор под сварку %1 %2 не оставляет материала: он шире части %3.</source>
        <translation>A weld gap of %1 %2 leaves no material: it is wider than piece %3.</translation>
    </message>
    <message>
        <source>Нахлест %1 %2 не помещается у части %3: большая кромка, продолженная за рез, не доходит до края нахлеста.</source>
        <translation>A lap of %1 %2 does not fit on piece %3: the large edge carried past the cut does not reach the edge of the lap.</translation>
    </message>
    <message>
        <source>Нахлест %1 %2 не помещается у части %3: малая кромка, продолженная за рез, не доходит до края нахлеста: она ближе %1 %2 к вершине конуса.</source>
        <translation>A lap of %1 %2 does not fit on piece %3: the small edge carried past the cut does not reach the edge of the lap: it is closer than %1 %2 to the apex of the cone.</translation>
    </message>
    <message>
        <source>Нахлест %1 %2 не помещается у части %3: с ним развертка части заходит сама на себя (больше 360°).</source>
        <translation>A lap of %1 %2 does not fit on piece %3: with it the piece&apos;s pattern overlaps itself (more than 360°).</translation>
    </message>
    <message>
        <source>курс %1, часть %2</source>
        <translation>course %1, piece %2</translation>
    </message>
    <message>
        <source>часть %1</source>
        <translation>piece %1</translation>
    </message>
    <message>
        <source>Надрез метки %1 x %2 %3 не помещается на кромке части %4.</source>
        <translation>A %1 x %2 %3 match mark notch does not fit on the edge of piece %4.</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>Заготовка %1 x %2 %3 больше наибольшей, которую строят чертежи: %4 %3 (100 м) в каждую сторону.</source>
        <translation>The blank of %1 x %2 %3 is larger than the largest the drawings make: %4 %3 (100 m) each way.</translation>
    </message>
    <message>
        <source>Припуск малой кромки %1 %3 не меньше радиуса Rkm = %2 %3: он доходит до вершины конуса.</source>
        <translation>The small end allowance of %1 %3 is not less than the radius Rkm = %2 %3: it reaches the apex of the cone.</translation>
    </message>
    <message>
        <source>заготовка части не меньше %1x%2 %3 (ширина x высота)</source>
        <translation>a piece blank of at least %1x%2 %3 (width x height)</translation>
    </message>
    <message>
        <source>Лист %1x%2 %3 с полем %4 %3 мал для этой развертки: даже при %5 курсе и %6 частях %7 не ложится на лист ни вдоль, ни поперек.</source>
        <translation>A %1x%2 %3 sheet with a %4 %3 margin is too small for this pattern: even with %5 course and %6 pieces, %7 does not fit on the sheet either way.</translation>
    </message>
    <message>
        <source>Лист %1x%2 %3 с полем %4 %3 мал для этой развертки: даже при %5 курсах и %6 частях %7 не ложится на лист ни вдоль, ни поперек.</source>
        <translation>A %1x%2 %3 sheet with a %4 %3 margin is too small for this pattern: even with %5 courses and %6 pieces, %7 does not fit on the sheet either way.</translation>
    </message>
    <message>
        <source>заготовка части %1x%2 %3 (ширина x высота)</source>
        <translation>a piece blank of %1x%2 %3 (width x height)</translation>
    </message>
    <message>
        <source>Заготовка (не меньше %1 x %2 %3) больше наибольшей, которую строят чертежи: %4 %3 (100 м) в каждую сторону.</source>
        <translation>The blank of at least %1 x %2 %3 is larger than the largest the drawings make: %4 %3 (100 m) each way.</translation>
    </message>
    <message>
        <source>Линий гиба во всех частях развертки не больше %1, а раскрой по листу дает %2 (курсов %3 x частей %4 x линий гиба %5).</source>
        <translation>The parts of a pattern have at most %1 bend lines in all; the sheet fit gives %2 (%3 courses x %4 pieces x %5 bend lines).</translation>
    </message>
    <message>
        <source>Линий гиба во всех частях развертки не больше %1, а задано %2 (курсов %3 x частей %4 x линий гиба %5).</source>
        <translation>The parts of a pattern have at most %1 bend lines in all; %2 are asked for (%3 courses x %4 pieces x %5 bend lines).</translation>
    </message>
    <message>
        <source>Одна линия гиба на развертке из одной части не замыкает конус: лист сложится пополам. Задайте не меньше двух линий гиба или больше частей.</source>
        <translation>One bend line on a development of one piece does not close the cone: the sheet would fold in half. Give at least two bend lines or more pieces.</translation>
    </message>
    <message>
        <source>Полосы развертки между линиями гиба не складываются в замкнутый многогранник: шов не сойдется. Задайте другое число линий гиба или частей.</source>
        <translation>The strips of the development between the bend lines do not fold into a closed pyramid: the seam would not meet. Give another number of bend lines or pieces.</translation>
    </message>
    <message>
        <source>%1/%2, %3</source>
        <translation>%1/%2, %3</translation>
    </message>
    <message>
        <source>задание %1: %2</source>
        <translation>job %1: %2</translation>
    </message>
    <message>
        <source>Часть %1 не ложится на лист ни при каком повороте: она занимает не меньше %2x%3 %4, а лист %5x%6 %4 с полем %7 %4.</source>
        <translation>Part %1 fits the sheet at no turn: it takes at least %2x%3 %4, and the sheet is %5x%6 %4 with a margin of %7 %4.</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source>Задание %1 (строка %2): %3 шт., S %4  Dv %5  Dn %6  H %7 %8</source>
        <translation>Job %1 (line %2): quantity %3, S %4  Dv %5  Dn %6  H %7 %8</translation>
    </message>
    <message>
        <source>курсов %1, частей в курсе %2</source>
        <translation>courses: %1, pieces per course: %2</translation>
    </message>
    <message>
        <source>частей %1</source>
        <translation>pieces: %1</translation>
    </message>
    <message>
        <source>Раскрой заданий: %1</source>
        <translation>Jobs nested: %1</translation>
    </message>
    <message>
        <source>задание %1: %2 шт., S %3  Dv %4  Dn %5  H %6</source>
        <translation>job %1: quantity %2, S %3  Dv %4  Dn %5  H %6</translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>нет доступа</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>в папке &quot;%1&quot; нельзя создать файл (система: %2)</source>
        <translation>no file can be made in the folder &quot;%1&quot; (system: %2)</translation>
    </message>
    <message>
        <source>папка не найдена</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>нет места на диске</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>диск защищен от записи</source>
        <translation>disk write-protected</translation>
    </message>
    <message>
        <source>под этим именем уже есть папка</source>
        <translation>a folder of that name already exists</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>ошибка системы в папке &quot;%1&quot;: %2</source>
        <translation>system error in the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ошибка системы: %1</source>
        <translation>system error: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;:<byte value="xd"/>%2</source>
        <translation>Could not write the file &quot;%1&quot;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>недопустимое имя файла</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>файл защищен от записи</source>
        <translation>file is read-only</translation>
    </message>
    <message>
        <source>Файл  &quot;%1&quot;</source>
        <translation>File  &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Файл развертки &quot;по точкам&quot;</source>
        <translation>&quot;Point by point&quot; pattern file</translation>
    </message>
    <message>
        <source>Не найден файл Kvo_ini.txt!<byte value="xd"/>Еще раз прочтите пункт 4а)<byte value="xd"/>описания работы программы.</source>
        <translation>The file Kvo_ini.txt was not found!<byte value="xd"/>Read item 4a) of the program&apos;s<byte value="xd"/>description again.</translation>
    </message>
    <message>
        <source>под этим именем сокет: в него нельзя записать файл</source>
        <translation>a socket has this name: a file cannot be written into it</translation>
    </message>
    <message>
        <source>у файла есть другие жесткие ссылки, а на этом диске нельзя заранее выделить место под новое содержимое (система: %1)</source>
        <translation>the file has other hard links, and this disk cannot reserve the space for the new content in advance (system: %1)</translation>
    </message>
    <message>
        <source>программа, читавшая канал, закрыла его, не дочитав файл</source>
        <translation>the program reading the pipe closed it before it had read the whole file</translation>
    </message>
    <message>
        <source>устройство под этим именем недоступно</source>
        <translation>the device of this name is not available</translation>
    </message>
    <message>
        <source>стандартный вывод закрыт</source>
        <translation>standard output is closed</translation>
    </message>
    <message>
        <source>канал (FIFO) никто не читает: читатель не появился за %1 с</source>
        <translation>nobody reads the FIFO: no reader came within %1 s</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>отказано в доступе</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>операция не позволена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>файл существует</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>папка не пуста</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>на устройстве не осталось свободного места</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>недопустимый аргумент</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>слишком много уровней символических ссылок</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>слишком много ссылок</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>слишком много открытых файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>слишком много открытых файлов в системе</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>устройство или ресурс занято</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>текстовый файл занят</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>неверная ссылка между устройствами</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>операция не поддерживается</source>
        <translation>Operation not supported</translation>
    </message>
    <message>
        <source>функция не реализована</source>
        <translation>Function not implemented</translation>
    </message>
    <message>
        <source>ресурс временно недоступен</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>прерван системный вызов</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>обрыв канала</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>нет такого устройства или адреса</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>не удалось выделить память</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>неправильный дескриптор файла</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>устаревший дескриптор файла</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>время ожидания соединения истекло</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>файл открыт в другой программе, которая не дает его заменить</source>
        <translation>the file is open in another program, which does not let it be replaced</translation>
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
        <source>Припуски и метки</source>
        <translation>Allowances and marks</translation>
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
        <source>дуги и отрезки</source>
        <translation>arcs and lines</translation>
    </message>
    <message>
        <source>одна полилиния</source>
        <translation>one polyline</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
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
    <message>
        <source>Замечание к числу частей</source>
        <translation>Note on the number of pieces</translation>
    </message>
    <message>
        <source>Замечание к размерам листа</source>
        <translation>Note on the sheet size</translation>
    </message>
    <message>
        <source>Единица размеров листа</source>
        <translation>Unit of the sheet size</translation>
    </message>
    <message>
        <source>Замечание к линиям гиба</source>
        <translation>Note on the bend lines</translation>
    </message>
    <message>
        <source>Итог раскроя</source>
        <translation>Pattern summary</translation>
    </message>
    <message>
        <source>Записанный файл</source>
        <translation>File written</translation>
    </message>
    <message>
        <source>Слово после числа частей</source>
        <translation>Word after the number of pieces</translation>
    </message>
    <message>
        <source>все</source>
        <comment>DXF layers</comment>
        <translation>all</translation>
    </message>
    <message>
        <source>только резка</source>
        <translation>cut only</translation>
    </message>
    <message>
        <source>К&amp;урсов:</source>
        <translation>&amp;Courses:</translation>
    </message>
    <message>
        <source>авто</source>
        <comment>courses</comment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Зазор между за&amp;готовками:</source>
        <translation>&amp;Gap between blanks:</translation>
    </message>
    <message>
        <source>Замечание к припускам, нахлесту, зазору и полю листа</source>
        <translation>Note on the allowances, lap, gap and sheet margin</translation>
    </message>
    <message>
        <source>Поле л&amp;иста:</source>
        <translation>&amp;Sheet margin:</translation>
    </message>
    <message>
        <source>зазор между заготовками</source>
        <translation>gap between blanks</translation>
    </message>
    <message>
        <source>поле листа</source>
        <translation>sheet margin</translation>
    </message>
    <message>
        <source>&amp;Единицы длины:</source>
        <translation>Length &amp;units:</translation>
    </message>
    <message>
        <source>&amp;Бумага для шаблона:</source>
        <translation>Template &amp;paper:</translation>
    </message>
    <message>
        <source>&amp;Линий гиба на часть:</source>
        <translation>&amp;Bend lines per piece:</translation>
    </message>
    <message>
        <source>&amp;Зазор под сварку:</source>
        <translation>&amp;Weld gap:</translation>
    </message>
    <message>
        <source>&amp;Нахлест:</source>
        <translation>&amp;Lap:</translation>
    </message>
    <message>
        <source>&amp;Припуск большой кромки:</source>
        <translation>La&amp;rge end allowance:</translation>
    </message>
    <message>
        <source>Припуск &amp;малой кромки:</source>
        <translation>S&amp;mall end allowance:</translation>
    </message>
    <message>
        <source>Ме&amp;тки совмещения:</source>
        <translation>Match mar&amp;ks:</translation>
    </message>
    <message>
        <source>&amp;Версия DXF:</source>
        <translation>DXF &amp;version:</translation>
    </message>
    <message>
        <source>&amp;Контур в DXF:</source>
        <translation>DXF ou&amp;tline:</translation>
    </message>
    <message>
        <source>&amp;Слои DXF:</source>
        <translation>DXF la&amp;yers:</translation>
    </message>
    <message>
        <source>&amp;Файл:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>&amp;Обзор…</source>
        <translation>Br&amp;owse…</translation>
    </message>
    <message>
        <source>Раскладка: вариантов %1, лучший результат: листов %2</source>
        <translation>Nesting: %1 layouts tried, best result: %2 sheets</translation>
    </message>
    <message>
        <source>Коли&amp;чество:</source>
        <translation>&amp;Quantity:</translation>
    </message>
    <message>
        <source>Количество: целое число от %1 до %2</source>
        <translation>Quantity: a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить раскладку: берется лучший результат, найденный до сих пор</source>
        <translation>Stop the nesting: the best result found so far is used</translation>
    </message>
    <message>
        <source>количество: %1</source>
        <translation>quantity: %1</translation>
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
        <source>Длины в мм</source>
        <translation>Lengths in mm</translation>
    </message>
    <message>
        <source>Длины в дюймах</source>
        <translation>Lengths in inches</translation>
    </message>
    <message>
        <source>&amp;мм</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>&amp;дюймы</source>
        <translation>&amp;inches</translation>
    </message>
</context>
</TS>
