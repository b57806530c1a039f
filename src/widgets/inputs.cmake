# The profile picture of the forms.
quorvel_qml(QML ProfileWidget.qml)

# The whole-number stepper of the order form's quantities and prices.
quorvel_qml(QML NumberStepper.qml)

# The bottom bar of the step-by-step forms (the profile and shop wizards).
quorvel_qml(QML WizardBar.qml)
