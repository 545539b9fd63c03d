# The range-table palindrome solvers and their tests.
set(RANGE_TABLE_SOURCES range_table.cpp word_io.cpp)

add_deliverable(palfill_alt_full SOURCES palfill_alt_full.cpp ${RANGE_TABLE_SOURCES})
add_deliverable(palfill_alt_tri SOURCES palfill_alt_tri.cpp ${RANGE_TABLE_SOURCES})
add_deliverable(palfill_alt_ckpt SOURCES palfill_alt_ckpt.cpp ${RANGE_TABLE_SOURCES})

add_program_tests(palindrome_completion tests/test_range_tables.py tests/test_range_limits.py)
