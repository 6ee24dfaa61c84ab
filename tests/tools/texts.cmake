# The shipped interface texts, resources/Texts.csv, against the game code: the table reads as the
# game reads it, every text code the code asks for exists, every code in it is used (or kept on
# purpose), and each language addresses the player in one form. The checker's unit tests run with
# hangman_lists_unittests, beside which it lives.
if(QUARTET_CHECKS_ONCE)
  add_test(NAME texts_check
           COMMAND python3 tools/hangman_lists/check_texts.py .
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()
