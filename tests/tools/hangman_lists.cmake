# The shipped Hangman word lists: their own checker (counts per subject, units no key reveals,
# duplicates, equal tutorial lengths, words outside the length filter; the same subjects in the
# same order in every language, no word holding its subject's name, near twins, blocked words,
# Russian Е written for Ё, the tutorial rules), the hunspell pass over every word with each
# language's Debian dictionary, and the unit tests of these checkers and of the interface text
# checker beside them.
if(QUARTET_CHECKS_ONCE)
  add_test(NAME hangman_lists_check
           COMMAND python3 tools/hangman_lists/check_lists.py resources
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  add_test(NAME hangman_lists_hunspell
           COMMAND python3 tools/hangman_lists/hunspell_check.py resources
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  add_test(NAME hangman_lists_unittests
           COMMAND python3 -m unittest discover -s tools/hangman_lists -p "test_*.py"
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()
