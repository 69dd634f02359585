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
        <source>Шаблон 1:1 на бумаге %1 занял бы %2 листов с частями контура, а допускается не больше %3. Возьмите бумагу большего формата, разделите развертку на части или выведите ее в DXF для резки или плоттера.</source>
        <translation>A 1:1 template on %1 paper would take %2 pages with parts of the outline; at most %3 are allowed. Use larger paper, split the pattern into pieces, or export it as DXF for cutting or a plotter.</translation>
    </message>
    <message>
        <source>Шаблон 1:1 на бумаге %1 занял бы не менее %2 листов с частями контура, а допускается не больше %3. Возьмите бумагу большего формата, разделите развертку на части или выведите ее в DXF для резки или плоттера.</source>
        <translation>A 1:1 template on %1 paper would take at least %2 pages with parts of the outline; at most %3 are allowed. Use larger paper, split the pattern into pieces, or export it as DXF for cutting or a plotter.</translation>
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
        <translation>blank</translation>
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
</context>
</TS>
