# The printed PDF files: the rules without a reader here, the files as a
# PDF reader (poppler-utils) sees them in check_pdf.py.
add_executable(pdf_tests pdf_test.cpp eccentric_print_test.cpp)
target_link_libraries(pdf_tests PRIVATE kvo_export GTest::gtest_main)
gtest_discover_tests(pdf_tests DISCOVERY_MODE PRE_TEST)

# The files of kvo-razv read back with poppler-utils.
add_test(NAME pdf_files_read_back
         COMMAND ${KVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_pdf.py
                 $<TARGET_FILE:kvo-razv>)
set_tests_properties(pdf_files_read_back PROPERTIES TIMEOUT 900)

# The eccentric reducer's printed files of kvo-razv read back the same way.
add_test(NAME eccentric_pdf_files_read_back
         COMMAND ${KVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_eccentric_pdf.py
                 $<TARGET_FILE:kvo-razv>)
set_tests_properties(eccentric_pdf_files_read_back PROPERTIES TIMEOUT 300)

# The template's overview page read back: numbers at least 2.5 mm tall, and
# a grid too fine for them lists every tile page in its table of rows.
add_test(NAME template_overview_read_back
         COMMAND ${KVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_template_overview.py
                 $<TARGET_FILE:kvo-razv>)
set_tests_properties(template_overview_read_back PROPERTIES TIMEOUT 300)

# Each course's own numbers on the job sheet, the template's first page, the
# drawings' case text and in the report, against cones modelled in the test.
add_test(NAME course_numbers_read_back
         COMMAND ${KVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_course_numbers.py
                 $<TARGET_FILE:kvo-razv>)
set_tests_properties(course_numbers_read_back PROPERTIES TIMEOUT 300)

# Measured on the rendered pages: the template's scale bar against its label,
# neighbouring tiles' registration crosses at the same points of the sheet,
# and the job sheet's radius leaders ending on the arcs they name.
add_test(NAME print_measures_read_back
         COMMAND ${KVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_print_measures.py
                 $<TARGET_FILE:kvo-razv>)
set_tests_properties(print_measures_read_back PROPERTIES TIMEOUT 300)

# Case lines that do not fit the first page of the job sheet or of the
# template's overview continue on further pages: each course line once,
# every word of those pages inside the margins, the tiles numbered after them.
add_test(NAME text_overflow_read_back
         COMMAND ${KVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_text_overflow.py
                 $<TARGET_FILE:kvo-razv>)
set_tests_properties(text_overflow_read_back PROPERTIES TIMEOUT 300)
