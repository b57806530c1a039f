# The shop's expenses and promotions on the workflow list frame.
target_sources(quorvel_controllers PRIVATE
  ExpenseController.h ExpenseController.cpp PickedRows.h
  PromotionController.h PromotionController.cpp)
