add_deliverable(uniqsub_stree SOURCES uniqsub_stree.cpp uniqsub_stree_tree.cpp)
add_deliverable(uniqsub_sam SOURCES uniqsub_sam.cpp uniqsub_sam_automaton.cpp)
add_program_tests(unique_substrings tests/test_suffix_structures.py)
add_unit_test(uniqsub_stree_tree_test unique_substrings SOURCES tests/uniqsub_stree_tree_test.cpp uniqsub_stree_tree.cpp)
add_unit_test(uniqsub_sam_automaton_test unique_substrings
              SOURCES tests/uniqsub_sam_automaton_test.cpp uniqsub_sam_automaton.cpp)
