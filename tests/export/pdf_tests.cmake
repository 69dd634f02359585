# The printed PDF files: the rules without a reader here, the files as a
# PDF reader (poppler-utils) sees them in check_pdf.py.
add_executable(pdf_tests pdf_test.cpp)
target_link_libraries(pdf_tests PRIVATE kvo_export GTest::gtest_main)
gtest_discover_tests(pdf_tests DISCOVERY_MODE PRE_TEST)
